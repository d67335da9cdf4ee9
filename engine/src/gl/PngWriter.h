#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

// RGBA rows, top first. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::gl
