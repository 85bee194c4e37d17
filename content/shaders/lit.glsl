#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec3 _Emission;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(_MainTex, vUv);
#endif
    fragColor = vec4(Shade(color.rgb) + _Emission, color.a);
}
#endif
