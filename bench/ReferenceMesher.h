// The reference face-culling mesher kept beside the repository, built into this
// binary so the chunk build is timed against it in the same run.
#pragma once

#include <cstddef>

namespace ReferenceMesher {

// False when the bench was configured without the reference's source.
bool Available();
// Meshes one prepared chunk (a surface chunk, or the checkerboard) with the
// reference's bit mask variant; returns its quads. variant picks one of a few
// prepared surface chunks, so repeated runs do not mesh one chunk from the cache.
std::size_t Mesh(bool checkerboard, int variant);

}  // namespace ReferenceMesher
