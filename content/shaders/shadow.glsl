// Depth only, for the shadow map.
#include "attributes.glsl"

#ifdef VERTEX
uniform mat4 uToSun;

void main() { gl_Position = uToSun * vec4(WorldPosition(), 1.0); }
#else
void main() {}
#endif
