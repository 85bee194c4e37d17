// The town's plate and its border: meadow in soft patches, mown in squares wherever there may be buildings.
#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _RadiusMask;
uniform float _GridScale;
uniform vec4 _BuildMaskOffset;

void main() {
    float inside = smoothstep(0.44, 0.56, texture(_RadiusMask, vWorld.xz * _GridScale + _BuildMaskOffset.xy).r);
    float patches = smoothstep(0.46, 0.54, texture(_MainTex, vWorld.xz * 0.035).r);
    float square = mod(floor(vWorld.x) + floor(vWorld.z), 2.0);

    vec3 wild = vColor.rgb * mix(vec3(0.8, 0.92, 0.84), vec3(0.86, 0.96, 0.86), patches);
    vec3 mown = vColor.rgb * (1.0 + vec3(0.05, 0.028, 0.05) * (square + patches * 0.6));
    fragColor = vec4(Shade(mix(vColor.rgb, mix(wild, mown, inside), step(0.9, vNormal.y))), 1.0);
}
#endif
