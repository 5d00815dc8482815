// queue: Geometry
// fog: covers
// default _Color: 1 1 1 1
#include "Surface.glsl"
