// The least an SDL program does to show one frame, the start-up figures are measured beside it.
//   bare_sdl              init, a 1280x720 software target, one clear and one filled rectangle, exit
//   bare_sdl PATH         the same, the frame written out as a PNG
//   bare_sdl --window     a 1280x720 window with the game's renderer flags and the audio device opened as
//                         the game opens it, one frame presented, exit
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace {

void DrawFrame(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 120, 190, 240, 255);
    SDL_RenderClear(renderer);
    SDL_Rect rect{100, 100, 400, 200};
    SDL_SetRenderDrawColor(renderer, 250, 120, 160, 255);
    SDL_RenderFillRect(renderer, &rect);
    SDL_RenderPresent(renderer);
}

void Silence(void*, Uint8* stream, int length) {
    std::memset(stream, 0, size_t(length));
}

int Window() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    // The game's mixer format: 44.1 kHz, 16-bit stereo, 1024-sample buffers.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 1;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Silence;
    SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio) return 1;
    SDL_PauseAudioDevice(audio, 0);
    SDL_PumpEvents();
    DrawFrame(renderer);
    SDL_CloseAudioDevice(audio);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return Window();
    if (SDL_Init(0) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return 1;
    DrawFrame(renderer);
    int code = argc > 1 && IMG_SavePNG(surface, argv[1]) != 0 ? 1 : 0;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return code;
}
