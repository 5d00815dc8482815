// queue: Geometry
// default _Color: 1 1 1 1
#include "Surface.glsl"
