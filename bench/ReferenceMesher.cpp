#include "ReferenceMesher.h"

#ifdef TOLVARIN_REFMESH_SOURCE
// The reference's own headers first, so its file adds nothing but its code to the namespace.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace ReferenceMesher {
namespace Source {
// Its main, renamed and never called, has no return of its own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wreturn-type"
#define main ReferenceMain
#include TOLVARIN_REFMESH_SOURCE
#undef main
#pragma GCC diagnostic pop
}  // namespace Source

namespace {

constexpr int Variants = 64;

struct Prepared {
    std::vector<std::uint16_t> surface[Variants];
    std::vector<std::uint16_t> checkerboard;
    Source::Out out;
    Prepared() {
        const std::size_t cells = Source::PX * Source::PY * Source::PZ;
        for (int i = 0; i < Variants; ++i) {
            surface[i].resize(cells);
            Source::fill(surface[i].data(), (i % 26) * 16, (i / 26 % 26) * 16, false);
        }
        checkerboard.resize(cells);
        Source::fill(checkerboard.data(), 0, 0, true);
    }
};

Prepared& Shared() {
    static Prepared* p = new Prepared();
    return *p;
}

}  // namespace

bool Available() { return true; }

std::size_t Mesh(bool checkerboard, int variant) {
    Prepared& p = Shared();
    const auto& cells = checkerboard ? p.checkerboard : p.surface[variant % Variants];
    Source::meshBits(cells.data(), p.out);
    return p.out.faces;
}

}  // namespace ReferenceMesher

#else

namespace ReferenceMesher {
bool Available() { return false; }
std::size_t Mesh(bool, int) { return 0; }
}  // namespace ReferenceMesher

#endif
