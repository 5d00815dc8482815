// PNG files through stb: screenshots and textures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// rgba: width * height * 4 bytes, rows from the top.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height, std::string* error = nullptr);
bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string* error = nullptr);

}  // namespace Engine
