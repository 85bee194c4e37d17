// A region's land: its vertex colours under soft patches, wind ripples and veins. The texture coordinate's x is how
// far a point lies from the board, where ripples and veins stay faint.
#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _PatchColor;
uniform vec4 _RippleColor;
uniform vec4 _VeinColor;

void main() {
    vec4 noise = texture(_MainTex, vWorld.xz / 41.0);
    float wild = smoothstep(0.0, 3.0, vUv.x);
    float level = step(0.9, vNormal.y);

    float patches = 0.6 * smoothstep(0.53, 0.55, noise.r) + 0.4 * smoothstep(0.4, 0.75, noise.g);
    vec3 color = mix(vColor.rgb, vColor.rgb * _PatchColor.rgb, patches * level);

    float ripple = abs(fract(vWorld.z * 0.7 + vWorld.x * 0.22 + noise.b * 2.2) - 0.5);
    ripple = (1.0 - smoothstep(0.07, 0.13, ripple)) * smoothstep(0.35, 0.6, noise.a);
    color = Shade(mix(color, _RippleColor.rgb, ripple * _RippleColor.a * level * (0.55 + 0.45 * wild)));

    float vein = min(abs(noise.b - 0.5), abs(noise.a - 0.5));
    float width = (0.007 + 0.016 * wild) * (1.0 - smoothstep(0.35, 0.6, noise.r - 0.25 * wild)) + 0.0001;
    vein = 1.0 - smoothstep(0.3 * width, width, vein) + 0.22 * (1.0 - smoothstep(0.0, 5.0 * width, vein));
    fragColor = vec4(mix(color, _VeinColor.rgb, min(vein, 1.0) * _VeinColor.a * level * (0.5 + 0.5 * wild)), 1.0);
}
#endif
