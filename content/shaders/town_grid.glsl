// Marks each free cell of the town with a rounded tile while a building is being placed.
#include "standard.glsl"

#ifdef FRAGMENT
uniform sampler2D _BuildMask;
uniform float _GridScale;
uniform vec4 _BuildMaskOffset;
uniform float _Alpha;

void main() {
    float free = texture(_BuildMask, vWorld.xz * _GridScale + _BuildMaskOffset.xy).r;
    float outside = length(max(abs(fract(vWorld.xz) - 0.5) - 0.33, 0.0)) - 0.12;
    float tile = 1.0 - smoothstep(-0.012, 0.012, outside);
    float rim = smoothstep(-0.06, -0.035, outside);
    fragColor = vec4(1.0, 1.0, 1.0, _Alpha * free * tile * mix(0.35, 1.2, rim));
}
#endif
