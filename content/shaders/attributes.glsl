// A vertex and its instance.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aSurface; // Light team colour, dark team colour, glow, gloss.
layout(location = 5) in vec4 aRowX;
layout(location = 6) in vec4 aRowY;
layout(location = 7) in vec4 aRowZ;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aTeamLight;
layout(location = 10) in vec4 aTeamDark;

vec3 WorldPosition() {
    vec4 local = vec4(aPosition, 1.0);
    return vec3(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local));
}

vec3 WorldNormal() {
    vec3 x = cross(aRowY.xyz, aRowZ.xyz), y = cross(aRowZ.xyz, aRowX.xyz), z = cross(aRowX.xyz, aRowY.xyz);
    return normalize(vec3(dot(x, aNormal), dot(y, aNormal), dot(z, aNormal)) * sign(dot(x, aRowX.xyz)));
}
#endif
