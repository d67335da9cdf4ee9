#pragma once
#include <string>

struct SDL_Window;

namespace engine {

// Gives the window the PNG at `path` as its icon; false (and no icon) when it cannot be read.
bool SetWindowIcon(SDL_Window* window, const std::string& path);

}  // namespace engine
