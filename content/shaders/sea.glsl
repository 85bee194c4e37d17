// Water or lava around a region's land. The texture coordinate's x is the distance from the shore, where waves break.
#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _DeepColor;
uniform vec4 _FoamColor;
uniform float _WaveSpeed;

void main() {
    float time = uTime * _WaveSpeed;
    vec4 noise = texture(_MainTex, vWorld.xz * vec2(0.04, 0.06) + time * vec2(0.006, 0.004));
    float shore = vUv.x + (noise.r - 0.5) * 0.9;

    vec3 color = mix(vColor.rgb, _DeepColor.rgb, smoothstep(0.3, 4.5, shore + (noise.g - 0.5) * 3.0));
    float surf = 1.0 - smoothstep(0.0, 0.08, shore - 0.32 - 0.14 * sin(time * 1.3));
    float wave = (1.0 - smoothstep(0.04, 0.08, abs(fract(shore * 0.65 + time * 0.16) - 0.5))) * (1.0 - smoothstep(0.4, 2.6, shore));
    float crest = (1.0 - smoothstep(0.008, 0.028, abs(noise.b - 0.5))) * smoothstep(0.45, 0.65, noise.a);
    fragColor = vec4(mix(color, _FoamColor.rgb, max(surf, max(wave * 0.75, crest * 0.5)) * _FoamColor.a), 1.0);
}
#endif
