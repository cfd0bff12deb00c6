// orvik in a browser page. The page (web/index.html) loads the game's data
// package, brings the saves in from the browser's storage and then calls
// orvik_start with the script of its address (index.html?script=...), or
// none. From then on the page's animation frames run the game one frame each.
// When a script has played, its transcript (as orvik --script prints it) is the
// text of the page's element #transcript, and the game plays on.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>

#include "CommandLine.h"
#include "GameSession.h"
#include "engine/FrameLoop.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "platform/web/WebPlatform.h"

namespace {

// clang-format off
EM_JS(void, OrvikShowTranscript, (const char* json), {
    const text = UTF8ToString(json);
    Module.transcript = text;
    const element = document.getElementById("transcript");
    if (element) element.textContent = text;
});

EM_JS(void, OrvikFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

// What the page tells about the frames run (for tests and benchmarks): their
// count and how many of them drew, the game's seconds so far, and the last
// frame's cost.
EM_JS(void, OrvikFrameDone, (int frames, int drawn, double gameSeconds, double frameMilliseconds), {
    Module.orvikFrames = frames;
    Module.orvikDrawn = drawn;
    Module.orvikGameTime = gameSeconds;
    Module.orvikFrameCost = frameMilliseconds;
});

EM_JS(void, OrvikMountData, (), {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    FS.syncfs(true, error => {
        if (error) console.error("[Web] the saves could not be read: " + error);
        Module.orvikStart();
    });
});
// clang-format on

struct Game {
    Orvik::App::CommandLine line;
    Engine::Runtime runtime{{.assetRoot = "/assets", .dataFolder = "/data"}};
    std::optional<Engine::Web::WebPlatform> window;
    std::optional<Orvik::App::GameSession> session;
    bool sessionEnded = false;
    bool firstFrame = true;
    int frames = 0;
};

std::unique_ptr<Game> game;

void ShowTranscript(const nlohmann::ordered_json& json) { OrvikShowTranscript(json.dump().c_str()); }

void Frame() {
    const double began = emscripten_get_now();
    try {
        if (!game->sessionEnded) {
            if (std::optional<int> status = game->session->Step()) {
                game->sessionEnded = true;
                if (game->session->Transcript())
                    ShowTranscript(*game->session->Transcript());
                else if (game->line.script)
                    ShowTranscript({{"error", game->session->ScriptError()}});
            }
        } else {
            // A page is not closed by its game: after a script, play goes on.
            Engine::Tick(game->runtime, *game->window);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvik: %s\n", e.what());
        game->sessionEnded = true;
    }
    if (game->firstFrame) {
        game->firstFrame = false;
        OrvikFirstFrame();
    }
    OrvikFrameDone(++game->frames, game->window->FramesDrawn(), game->runtime.Time().Elapsed(),
                   emscripten_get_now() - began);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void orvik_start(const char* script) {
    game = std::make_unique<Game>();
    if (script && *script) game->line.script = std::string(script);
    try {
        game->window.emplace(game->runtime);
        game->session.emplace(game->line, game->runtime, *game->window, std::nullopt);
    } catch (const Orvik::Scenes::ScriptError& e) {
        ShowTranscript({{"error", std::string("script: ") + e.what()}});
        game->line.script.reset();
        game->session.emplace(game->line, game->runtime, *game->window, std::nullopt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvik: %s\n", e.what());
        return;
    }
    emscripten_set_main_loop(Frame, 0, 0);
}

int main() {
    OrvikMountData();
    return 0;
}
