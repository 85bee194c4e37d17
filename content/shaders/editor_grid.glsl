// The level editor's ground: a grid of _Scale lines to a unit, with the usual board, _Board.xy each way, lit up.
#include "standard.glsl"

#ifdef FRAGMENT
uniform float _Scale;
uniform vec4 _Board;

float Near(vec2 away, float pixels) {
    vec2 cover = 1.0 - smoothstep(pixels - 0.75, pixels + 0.25, abs(away) / fwidth(vWorld.xz));
    return max(cover.x, cover.y);
}

void main() {
    vec2 at = vWorld.xz;
    vec2 outside = abs(at) - _Board.xy;
    float edge = max(outside.x, outside.y);
    vec3 color = edge < 0.0 ? vec3(0.56, 0.77, 0.42) : vec3(0.42, 0.61, 0.38);
    color = mix(color, vec3(0.15, 0.3, 0.2), 0.2 * Near((fract(at * _Scale + 0.5) - 0.5) / _Scale, 0.8));
    color = mix(color, vec3(0.15, 0.3, 0.2), 0.3 * Near(at, 1.2));
    fragColor = vec4(mix(color, vec3(1.0), 0.55 * Near(vec2(edge), 1.2)), 1.0);
}
#endif
