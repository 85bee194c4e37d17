// Stands in for "lit" when the material has no texture.
#include "standard.glsl"

#ifdef FRAGMENT
uniform vec3 _Emission;

void main() { fragColor = vec4(Shade(vColor.rgb) + _Emission, vColor.a); }
#endif
