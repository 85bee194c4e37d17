// The trail of a cut: a white edge in a blue glow, which shows on snow as well as on rock.
#include "standard.glsl"

#ifdef FRAGMENT
void main() {
    float across = abs(vUv.y * 2.0 - 1.0);
    vec3 color = mix(vec3(1.0), vec3(0.2, 0.6, 1.0), smoothstep(0.42, 0.62, across));
    fragColor = vColor * vec4(color, 1.0 - smoothstep(0.75, 1.0, across));
}
#endif
