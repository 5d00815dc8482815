// Leaves, glass, flowers: texels are either there or not. Each face is drawn from the
// side it looks to, lit from that side: plants carry a back copy of each quad, and of
// two see-through blocks side by side the face toward the eye is the one drawn.
// queue: AlphaTest
// cull: back
// fog: covers
// default _Color: 1 1 1 1
// default _Cutoff: 0.5
#define ALPHA_TEST
#include "Surface.glsl"
