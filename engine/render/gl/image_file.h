// PNG files: screenshots out, pictures in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render::gl {

// Writes RGBA rows (top row first). Returns false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
// Reads a PNG as RGBA rows (top row first); false with a reason when it cannot.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
             std::string& error);

}  // namespace engine::render::gl
