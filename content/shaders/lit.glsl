#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec3 _Emission;

void main() {
    vec4 color = vColor * texture(_MainTex, vUv);
    fragColor = vec4(Shade(color.rgb) + _Emission, color.a);
}
#endif
