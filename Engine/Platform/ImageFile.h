// PNG files through stb: screenshots and textures. Only PNG is decoded (the game ships
// nothing else), and its size is checked before any pixel is decoded.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Wider or taller images are refused as damaged.
constexpr int MaxImageSide = 4096;

// rgba: width * height * 4 bytes, rows from the top.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height, std::string* error = nullptr);
bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string* error = nullptr);
bool DecodePng(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error);

}  // namespace Engine
