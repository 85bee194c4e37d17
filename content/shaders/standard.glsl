// The vertex stage of most shaders. One that includes this writes only a fragment stage, which sets fragColor from:
//   vColor   vertex colour x team colour x tint x _Color
//   vUv      texture coordinates, after _MainTex_ST
//   vWorld, vNormal
//   Shade(albedo), the colour in this sun and sky; Sunlight(), from 0 in shadow to 1; uTime
// Whatever it leaves unused costs nothing.
#include "frame.glsl"
#include "attributes.glsl"

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vFill;
VARYING vec3 vShadow;
VARYING vec3 vShine; // Strength of the sun, of the rim and of the highlight.

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;

// Light is worked out here rather than for each pixel: models are all bevels and facets, where it looks the same.
void Illuminate() {
    vec3 toEye = normalize(uEye.xyz - vWorld * uEye.w);
    float facing = dot(vNormal, uToSun.xyz);
    float edge = 1.0 - max(dot(vNormal, toEye), 0.0);
    float glow = aSurface.z;

    vFill = mix(mix(uGroundColor.rgb, uSkyColor.rgb, vNormal.y * 0.5 + 0.5), vec3(1.0), glow);
    // A little of the sun wraps round the far side, which keeps shapes readable there.
    vFill += uSunColor.rgb * (0.05 * facing * (1.0 - glow));
    vShine.x = 0.42 * sqrt(max(facing, 0.0)) * smoothstep(0.0, 0.35, facing) * (1.0 - glow);
    vShine.y = uRim * edge * edge * edge * (1.0 - abs(vNormal.y) * abs(vNormal.y));
    vShine.z = aSurface.w * max(dot(vNormal, normalize(toEye + uToSun.xyz)), 0.0);

    vec3 lifted = vWorld + (vNormal * 2.4 + uToSun.xyz) * uShadowOffset;
    vShadow = (uToShadowMap * vec4(lifted, 1.0)).xyz;
}

void main() {
    vec3 team = 1.0 + (aTeamLight.rgb - 1.0) * aSurface.x + (aTeamDark.rgb - 1.0) * aSurface.y;
    vColor = aColor * vec4(team, 1.0) * aTint * _Color;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vWorld = WorldPosition();
    vNormal = WorldNormal();
    Illuminate();
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
#endif

#ifdef FRAGMENT
uniform highp sampler2DShadow uShadowMap;
out vec4 fragColor;

float Sunlight() {
#ifdef SHADOWS
    vec3 at = vec3(vShadow.xy, min(vShadow.z, 1.0));
    float lit = textureLod(uShadowMap, at + vec3(0.0, 1.2, 0.0) * uShadowTexel, 0.0) +
                textureLod(uShadowMap, at + vec3(1.04, -0.6, 0.0) * uShadowTexel, 0.0) +
                textureLod(uShadowMap, at + vec3(-1.04, -0.6, 0.0) * uShadowTexel, 0.0);
    return 1.0 - uShadowStrength * (1.0 - lit / 3.0);
#else
    return 1.0;
#endif
}

vec3 Shade(vec3 albedo) {
    float sun = vShine.x * Sunlight();
    float highlight = smoothstep(0.8, 1.0, vShine.z) * sun;
    vec3 light = vFill + uSunColor.rgb * sun;
    // A colour's own hue fades least, so shade is rich rather than grey.
    light += (1.0 - light) * 0.3 * (albedo - min(albedo.r, min(albedo.g, albedo.b)));
    return albedo * light + vec3(0.85, 0.93, 1.0) * vShine.y + highlight;
}
#endif
