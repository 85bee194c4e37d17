// The turf of an island on the progress map: its colour, under a pattern that is laid out in the world.
#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    vec4 pattern = texture(_MainTex, vWorld.xz / 6.0);
    fragColor = vec4(Shade(mix(vColor.rgb, pattern.rgb, pattern.a * step(0.9, vNormal.y))), 1.0);
}
#endif
