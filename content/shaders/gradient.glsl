// Stretches the unit quad over the picture as a camera's background.
#include "attributes.glsl"

#ifdef VERTEX
uniform vec4 _Bottom;
uniform vec4 _Top;
out vec4 vColor;

void main() {
    vColor = mix(_Bottom, _Top, aUv.y);
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
}
#else
in vec4 vColor;
out vec4 fragColor;

void main() { fragColor = vColor; }
#endif
