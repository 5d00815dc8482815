// Shared by the fuzz targets: a quiet log, a scratch folder for loaders that read
// files, and the check that ends a run when a property does not hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>

#include "Engine/Core/Log.h"

namespace Fuzz {

inline void Quiet() {
    static const bool once = [] {
        Engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)once;
}

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }
inline std::string Text(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A folder of this process, emptied for each input.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("tolvarin-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
    return dir;
}

// A plain write (no flush to disk: the scratch folder only feeds the loader).
inline void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
}
inline void WriteFile(const std::filesystem::path& path, const std::string& text) { WriteFile(path, text.data(), text.size()); }

// A property of the loader that must hold for every input it accepts.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

}  // namespace Fuzz
