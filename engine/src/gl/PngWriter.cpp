#include "gl/PngWriter.h"

#include <cstdio>

#include <stb_image_write.h>

namespace engine::gl {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    // The library's own file writer does not look at what fwrite and fclose say, so a full disk
    // would pass for a written picture: it encodes into memory, and the file is written here.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4) == 0) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return (std::fclose(file) == 0) && written;
}

}  // namespace engine::gl
