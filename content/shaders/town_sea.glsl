// The beach and the sea around a square island, by the distance from its edge: sand, surf, shallows and deep water.
#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Island; // Its middle in x and z, and half its side.

void main() {
    vec4 coast = texture(_MainTex, vWorld.xz * 0.03);
    vec4 drift = texture(_MainTex, vWorld.xz * 0.055 + uTime * vec2(0.005, 0.003) + coast.gb * 0.1);
    float shore = length(max(abs(vWorld.xz - _Island.xy) - _Island.z, 0.0)) - 1.75 + (coast.r - 0.5) * 1.1;
    float tide = shore - 0.08 * sin(uTime * 1.1 + coast.g * 6.0);

    vec3 color = mix(vec3(0.47, 0.9, 0.92), vec3(0.25, 0.74, 0.95), smoothstep(0.0, 1.8, shore));
    color = mix(color, vec3(0.18, 0.6, 0.92), smoothstep(1.5, 7.0, shore + (drift.g - 0.5) * 5.0));
    float surf = 1.0 - smoothstep(0.13, 0.17, tide + (drift.r - 0.5) * 0.25);
    float wave = (1.0 - smoothstep(0.025, 0.05, abs(fract(shore * 0.8 + drift.r * 0.5 + uTime * 0.14) - 0.5))) * (1.0 - smoothstep(0.3, 2.0, shore));
    float crest = (1.0 - smoothstep(0.006, 0.02, abs(drift.b - 0.5))) * smoothstep(0.52, 0.68, drift.a);
    color = mix(color, vec3(1.0), max(surf * 0.92, max(wave * 0.7, crest * 0.45)));

    vec3 sand = mix(vec3(0.99, 0.9, 0.66), vec3(0.93, 0.8, 0.55), smoothstep(-0.25, -0.15, shore));
    fragColor = vec4(Shade(mix(sand, color, smoothstep(-0.02, 0.02, tide))), 1.0);
}
#endif
