#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Demo.h"
#include "app/Game.h"
#include "engine/platform/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = engine::ParseCommandLine(args, "heartbow");
    if (!parsed.Ok()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return app::TellPage(parsed.exitCode);
    }
    if (parsed.options.help) {
        std::fputs("Heartbow: shoot love arrows, pair up the characters.\n\n", stdout);
        std::fputs(engine::CommandLineUsage("heartbow").c_str(), stdout);
        return 0;
    }
    int code = parsed.options.demo.empty() ? app::RunGame(parsed.options) : app::RunDemo(parsed.options);
#ifdef __EMSCRIPTEN__
    // A page's run that plays comes back here at once (code 0), its frames still to come with SDL up.
    if (code != 0) app::TellPage(code);
#else
    SDL_Quit();  // releases what SDL's subsystems opened on the way (the desktop bus connection among them)
#endif
    return code;
}
