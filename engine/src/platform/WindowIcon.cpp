/*
 * Decodes an image file to RGBA and gives it to SDL as the window's icon.
 */
#include "platform/WindowIcon.h"

#include <SDL.h>

#include <stb_image.h>

namespace engine {

bool SetWindowIcon(SDL_Window* window, const std::string& path) {
    if (!window || path.empty()) return false;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return false;
    // The surface borrows the pixels without copying, so they are freed only after it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
    return icon != nullptr;
}

}  // namespace engine
