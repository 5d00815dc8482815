// Overlays drawn over the world: the dig cracks, the aimed-cell highlight. Pulled
// slightly toward the camera so they win over the faces they cover.
// queue: Transparent
// blend: alpha
// zwrite: off
// offset: -1 -2
// default _Color: 1 1 1 1
#define UNLIT
#include "Surface.glsl"
