#pragma once
// A script played in the window, one step per frame: commands separated by
// ';' or new lines.
//   wait N          let N frames pass
//   turn X,Y[:N]    start N turns (default 1) of the tile at X,Y, as taps do
//   play            press the heads-up play button
//   until end [N]   run until the level-end screen shows (at most N frames,
//                   default 1800); the script fails if it never does
//   shot FILE       save the next frame as a PNG and wait until it is written

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine::Sdl {
class SdlPlatform;
}

namespace Orvik::App {

class WindowScript {
public:
    // Throws UsageError (CommandLine.h) for a script it cannot read.
    explicit WindowScript(const std::string& text);

    // Runs before each frame; true while the script has more to do.
    bool Step(Engine::Sdl::SdlPlatform& window);
    // Why the script stopped early; empty while it went well.
    const std::string& Failure() const { return failure; }

private:
    enum class Kind { Wait, Turn, Play, UntilEnd, Shot };
    struct Command {
        Kind kind;
        int count = 1;
        Engine::Vec2i position;
        std::filesystem::path path;
        std::string text;
    };

    bool Fail(std::string why);

    std::vector<Command> commands;
    std::size_t next = 0;
    int framesLeft = -1;  // of the command running; -1 before it starts
    enum class Shot { None, Waiting, Saved, Failed } shot = Shot::None;
    std::string failure;
};

}  // namespace Orvik::App
