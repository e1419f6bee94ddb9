// The least an SDL program does to show one frame: init, a 1280x720 software target, one clear and one
// filled rectangle, written out as a PNG when a path is given (as a headless frame is shown), exit. The
// start-up figure is measured beside it.
#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    if (SDL_Init(0) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 120, 190, 240, 255);
    SDL_RenderClear(renderer);
    SDL_Rect rect{100, 100, 400, 200};
    SDL_SetRenderDrawColor(renderer, 250, 120, 160, 255);
    SDL_RenderFillRect(renderer, &rect);
    SDL_RenderPresent(renderer);
    int code = argc > 1 && IMG_SavePNG(surface, argv[1]) != 0 ? 1 : 0;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return code;
}
