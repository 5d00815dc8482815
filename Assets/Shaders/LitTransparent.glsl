// Water and other see-through surfaces, blended over what is behind.
// queue: Transparent
// blend: alpha
// zwrite: off
// cull: off
// default _Color: 1 1 1 1
#include "Surface.glsl"
