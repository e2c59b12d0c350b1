/*
 * Passes pictures between files and byte vectors through the stb libraries, as 8-bit RGBA without
 * padding between rows.
 */
#include "engine/render/gl/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine::render::gl {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Too short a buffer is refused, as stb would read past its end: 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
             std::string& error) {
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; `channels` gets the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot read the picture");
        return false;
    }
    rgba.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine::render::gl
