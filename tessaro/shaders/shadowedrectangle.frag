#version 440

// Rounded rectangle, border and soft outer shadow in one pass, from the
// signed distance to the rectangle's edge. Colours are premultiplied.

layout(location = 0) in vec2 coord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float radius;
    float borderWidth;
    float shadowSize;
    vec2 halfSize;
    vec2 shadowOffset;
    vec4 color;
    vec4 borderColor;
    vec4 shadowColor;
};

float roundedBox(vec2 p, vec2 h, float r)
{
    vec2 q = abs(p) - h + vec2(r);
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r;
}

void main()
{
    float d = roundedBox(coord, halfSize, radius);
    // About one device pixel, in item units, whatever the transform.
    float aa = max(fwidth(d), 0.0001);
    float fill = clamp(0.5 - d / aa, 0.0, 1.0);

    vec4 body = color;
    if (borderWidth > 0.0) {
        float inner = clamp(0.5 - (d + borderWidth) / aa, 0.0, 1.0);
        body = mix(borderColor, color, inner);
    }
    vec4 result = body * fill;

    if (shadowSize > 0.0) {
        float ds = roundedBox(coord - shadowOffset, halfSize, radius);
        float strength = 1.0 - smoothstep(-0.5 * shadowSize, shadowSize, ds);
        result += shadowColor * strength * (1.0 - fill);
    }
    fragColor = result * qt_Opacity;
}
