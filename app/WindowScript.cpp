/*
 * Reads a script into a list of commands up front, then plays it from Step, called once before
 * each frame. A command that needs time returns true and leaves next where it is, so the following
 * call resumes it; one that is finished lets the loop go straight on to its successor within the
 * same call. framesLeft and shot carry the progress of the running command between calls. Step
 * returns false both at the end and on failure, and Failure tells the two apart.
 */
#include "WindowScript.h"

#include <charconv>
#include <sstream>

#include "CommandLine.h"
#include "Game/GameBehaviour.h"
#include "Game/PointyHexMap.h"
#include "Game/RewindController.h"
#include "Game/TileAnimation.h"
#include "Game/TileRotateAnimationData.h"
#include "Game/UI/GameEndMenu.h"
#include "Game/UI/GameMenuManager.h"
#include "Game/Visual/TilePresenter.h"
#include "engine/Log.h"
#include "platform/sdl/SdlPlatform.h"

namespace Orvik::App {

namespace {

constexpr int DEFAULT_END_FRAMES = 60 * 30;

// True only if the whole text is one int; a minus sign is accepted, so callers check the range. On
// "3a" the result is false although out already holds 3.
bool ReadInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

Game::GameBehaviour* Driver() { return Game::GameBehaviour::Instance(); }

// The cast tells the end menu from other menus; no level or no open menu counts as not shown.
bool EndShown() {
    Game::GameBehaviour* driver = Driver();
    if (!driver) return false;
    const Game::UI::BaseGameMenu* menu = driver->MenuManager().CurrentMenu();
    return menu && dynamic_cast<const Game::UI::GameEndMenu*>(menu);
}

}  // namespace

WindowScript::WindowScript(const std::string& text) {
    std::string line;
    std::vector<std::string> parts;
    for (char c : text) {
        if (c == ';' || c == '\n') {
            parts.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // The last command has no separator after it, so it is added here. A trailing ';' only leaves
    // a blank part, which the loop below skips.
    parts.push_back(line);
    for (const std::string& part : parts) {
        const std::vector<std::string> words = Words(part);
        if (words.empty()) continue;
        // Builds the error without throwing it, so each check reads as a throw and quotes the
        // command it refuses.
        const auto bad = [&](const std::string& why) { return UsageError("script: \"" + part + "\": " + why); };
        Command command{Kind::Wait};
        command.text = part;
        const std::string& name = words[0];
        if (name == "wait") {
            command.kind = Kind::Wait;
            if (words.size() != 2 || !ReadInt(words[1], command.count) || command.count < 0)
                throw bad("wait wants a frame count");
        } else if (name == "turn") {
            command.kind = Kind::Turn;
            if (words.size() != 2) throw bad("turn wants X,Y[:N]");
            std::string where = words[1];
            // The count is cut off before the position is read, because ReadInt accepts no
            // trailing text. "2,-1:3" gives count 3, then "2,-1" gives x 2 and y -1; without a
            // colon count keeps its default of 1.
            const auto colon = where.find(':');
            if (colon != std::string::npos) {
                if (!ReadInt(std::string_view(where).substr(colon + 1), command.count) || command.count < 1)
                    throw bad("the turn count must be a positive number");
                where.resize(colon);
            }
            const auto comma = where.find(',');
            if (comma == std::string::npos ||
                !ReadInt(std::string_view(where).substr(0, comma), command.position.x) ||
                !ReadInt(std::string_view(where).substr(comma + 1), command.position.y))
                throw bad("turn wants X,Y[:N]");
        } else if (name == "play") {
            command.kind = Kind::Play;
            if (words.size() != 1) throw bad("play takes nothing");
        } else if (name == "until") {
            command.kind = Kind::UntilEnd;
            command.count = DEFAULT_END_FRAMES;
            if (words.size() < 2 || words.size() > 3 || words[1] != "end") throw bad("until wants \"end [N]\"");
            if (words.size() == 3 && (!ReadInt(words[2], command.count) || command.count < 1))
                throw bad("until end wants a positive frame count");
        } else if (name == "shot") {
            command.kind = Kind::Shot;
            if (words.size() != 2) throw bad("shot wants one file name");
            // Words are split at white space, so a file name cannot contain any.
            command.path = words[1];
        } else {
            throw bad("unknown command \"" + name + "\"");
        }
        commands.push_back(std::move(command));
    }
}

bool WindowScript::Fail(std::string why) {
    failure = std::move(why);
    Engine::Log::Error("[Script] " + failure);
    // Skips the remaining commands, so every later Step returns false too. The commands themselves
    // stay in place, as Step still holds a reference to one.
    next = commands.size();
    return false;
}

bool WindowScript::Step(Engine::Sdl::SdlPlatform& window) {
    while (next < commands.size()) {
        const Command& command = commands[next];
        switch (command.kind) {
            case Kind::Wait:
                // A negative framesLeft marks the first call for this command. With "wait 2" two
                // calls return true and the third moves on; "wait 0" moves on at once.
                if (framesLeft < 0) framesLeft = command.count;
                if (framesLeft > 0) {
                    --framesLeft;
                    return true;
                }
                break;
            case Kind::Turn: {
                Game::GameBehaviour* driver = Driver();
                if (!driver) return Fail(command.text + ": no level is being played");
                // The position comes from the script, so it is checked before At is used. Step
                // does not wait for the turn to finish: the next command runs in the same call
                // unless the script has a wait between them.
                if (!driver->HexMap().Tiles().Contains(command.position))
                    return Fail(command.text + ": the board has no tile there");
                driver->HexMap().Tiles().At(command.position).Animation().Rotate(command.count,
                                                                                 Game::TileRotateAnimationData{});
                break;
            }
            case Kind::Play: {
                Game::GameBehaviour* driver = Driver();
                if (!driver) return Fail(command.text + ": no level is being played");
                driver->Rewind().RewindStart();
                break;
            }
            case Kind::UntilEnd:
                if (framesLeft < 0) framesLeft = command.count;
                // The screen is looked for before the budget, so an end that shows after the last
                // allowed frame still counts. With N = 1 one frame runs, and the second call
                // either finds the screen or fails.
                if (!EndShown()) {
                    if (framesLeft == 0) return Fail(command.text + ": the level-end screen never showed");
                    --framesLeft;
                    return true;
                }
                break;
            case Kind::Shot:
                if (shot == Shot::None) {
                    // Set before the request, so the callback's result cannot be overwritten by
                    // it. The callback keeps this, so the script must stay alive and unmoved until
                    // the picture is done; meanwhile Step returns true to keep frames coming.
                    shot = Shot::Waiting;
                    window.RequestScreenshot(command.path, [this](bool saved) { shot = saved ? Shot::Saved : Shot::Failed; });
                    return true;
                }
                if (shot == Shot::Waiting) return true;
                if (shot == Shot::Failed) return Fail(command.text + ": the picture was not saved");
                // Back to None, or a later shot would take this result for its own and never ask
                // for a picture.
                shot = Shot::None;
                break;
        }
        ++next;
        // Lets the next command load its own count instead of going on with what this one left.
        framesLeft = -1;
    }
    return false;
}

}  // namespace Orvik::App
