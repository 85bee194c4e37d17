// Two sheets of noise drift across each other: broad patches of depth, and thin crests where the sheets agree.
#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _DeepColor;
uniform vec4 _FoamColor;
uniform float _WaveSize;
uniform float _WaveSpeed;
uniform float _Glow;

void main() {
    vec2 at = vWorld.xz / (_WaveSize * 22.0);
    float drift = uTime * _WaveSpeed * 0.012;
    vec4 broad = texture(_MainTex, at * 0.55 + vec2(drift * 0.6, drift * 0.4));
    vec4 fine = texture(_MainTex, at * vec2(1.0, 1.5) + broad.gb * 0.09 - vec2(drift, drift * 0.3));

    vec4 color = mix(_DeepColor, vColor, smoothstep(0.25, 0.7, broad.r));
    float crest = 1.0 - smoothstep(0.012, 0.04, abs(fine.r - 0.5));
    color.rgb = mix(color.rgb, _FoamColor.rgb, crest * smoothstep(0.42, 0.62, broad.a) * _FoamColor.a);
    fragColor = vec4(mix(Shade(color.rgb), color.rgb, _Glow), color.a);
}
#endif
