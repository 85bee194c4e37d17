// A ribbon with a darker hem and chevrons that point along it.
#include "standard.glsl"

#ifdef FRAGMENT
void main() {
    float across = abs(vUv.y * 2.0 - 1.0);
    float pixel = fwidth(vUv.y) * 2.0;
    float chevron = abs(fract(vUv.x + across * 0.36) - 0.5);
    float blur = fwidth(vUv.x) * 0.7;

    // Paler than the units that run along it.
    vec3 color = mix(vColor.rgb, vec3(1.0), 0.72 - 0.48 * smoothstep(0.15 - blur, 0.15 + blur, chevron));
    vec3 hem = vColor.rgb * (0.5 + 0.4 * vColor.rgb);
    color = mix(color, hem, smoothstep(0.7 - pixel * 0.5, 0.7 + pixel * 0.5, across));
    fragColor = vec4(color, vColor.a * 0.94 * (1.0 - smoothstep(1.0 - pixel, 1.0, across)));
}
#endif
