#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 offsetFromCenter;

layout(location = 0) out vec2 coord;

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

void main()
{
    coord = offsetFromCenter;
    gl_Position = qt_Matrix * position;
}
