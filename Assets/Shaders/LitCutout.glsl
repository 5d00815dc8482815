// Leaves, glass panes, flowers: texels are either there or not; both sides drawn.
// queue: AlphaTest
// cull: off
// default _Color: 1 1 1 1
// default _Cutoff: 0.5
#define ALPHA_TEST
#include "Surface.glsl"
