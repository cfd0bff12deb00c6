// orvik-bare-window: the floor the game's window is measured against. It opens
// a window as the game does (the same SdlWindow, size and hints), then only
// clears and presents, paced by the game's own frame pacer, and reports its
// frames in the game's words (FrameReport). scripts/window-bench runs it next
// to the game.
//   orvik-bare-window [--samples N] [--no-depth] [--seconds S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameReport.h"
#include "platform/sdl/SdlWindow.h"

namespace {

double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

struct Options {
    int samples = 4;
    bool depth = true;
    double seconds = 0;  // 0: until the window is closed or the process is asked to end
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--samples" && i + 1 < argc) {
            options.samples = std::atoi(argv[++i]);
        } else if (arg == "--no-depth") {
            options.depth = false;
        } else if (arg == "--seconds" && i + 1 < argc) {
            options.seconds = std::atof(argv[++i]);
        } else {
            throw std::invalid_argument("usage: orvik-bare-window [--samples N] [--no-depth] [--seconds S]");
        }
    }
    return options;
}

int Run(const Options& options) {
    const double opened = NowSeconds();
    Engine::Sdl::SdlWindow window(
        {.title = "Orvik bare window", .multisamples = options.samples, .depthBits = options.depth ? 24 : 0});
    Engine::Sdl::FramePacer pacer(window.RefreshRate());
    Engine::Sdl::FrameReport report(opened, Engine::Sdl::FrameReport::Requested());
    std::fprintf(stderr, "[Sdl] bare window: %dx multisampling, %s depth, %s\n", window.Samples(),
                 options.depth ? "24-bit" : "no", window.HasVsync() ? "vsync" : "no vsync");
    for (;;) {
        Engine::Sdl::FramePacer::Sleep(pacer.WaitBefore(NowSeconds()));
        pacer.BeginFrame(NowSeconds());
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return 0;
        const Engine::Vec2i size = window.DrawableSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.08f, 0.11f, 0.15f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | (options.depth ? GL_DEPTH_BUFFER_BIT : 0));
        window.Swap();
        if (std::string line = report.FrameEnded(NowSeconds(), true); !line.empty())
            std::fprintf(stderr, "%s\n", line.c_str());
        if (options.seconds > 0 && NowSeconds() - opened >= options.seconds) return 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(Parse(argc, argv));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvik-bare-window: %s\n", e.what());
        return 1;
    }
}
