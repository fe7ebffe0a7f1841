// What the game's start and memory are compared with: SDL's video, a window and a renderer of the game's kind, and
// nothing else. It clears the window; with any argument it also draws one 16x16 texture, which makes the driver compile
// a shader as any real program would. It reports in the form of WindowProbe.cpp.

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdio>

int main(int argc, char**) {
    constexpr int FRAMES = 10;
    constexpr int TEXTURE_PIXELS = 16;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        return 1;
    }

    SDL_Texture* texture = nullptr;
    if (argc > 1) {
        const std::array<Uint32, TEXTURE_PIXELS * TEXTURE_PIXELS> pixels{};
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TEXTURE_PIXELS,
                                    TEXTURE_PIXELS);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), TEXTURE_PIXELS * sizeof(Uint32));
    }

    for (int frame = 0; frame < FRAMES; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        if (texture)
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (frame == 0)
            std::printf("shown Bare %f\n",
                        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    }
    SDL_Quit();
}
