// What is the same for everything that one camera draws.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uToShadowMap;
    vec4 uEye; // A position, or with w = 0 the direction to an orthographic camera.
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uSkyColor;
    vec4 uGroundColor;
    float uTime;
    float uRim;
    float uShadowStrength;
    float uShadowTexel;
    float uShadowOffset;
};
