#pragma once
// The backend interface the frame loop stands on: what the engine cannot do in
// portable C++. The headless backend (platform/headless) serves tests and
// tools; the window backend serves the player.

#include <string_view>

#include "engine/App.h"
#include "engine/Math.h"

namespace Engine {

class AudioDevice;
class Runtime;
struct InputState;

class Platform {
public:
    virtual ~Platform() = default;

    // Real seconds since the previous frame, as the loop should use them (a
    // backend caps stalls here; headless gives its fixed frame time).
    virtual float FrameDelta() = 0;
    // The drawable screen in pixels.
    virtual Vec2i ScreenSize() const = 0;
    // Fills in this frame's touches and mouse (see engine/Input.h for what
    // each frame must report).
    virtual void PollInput(InputState& input) = 0;
    // Draws (or records) the frame the runtime holds now: the 3D world from
    // CollectRenderList (engine/RenderList.h).
    virtual void Present(Runtime& runtime) = 0;
    // The user or the system asked the program to end.
    virtual bool QuitRequested() const = 0;

    // The size a text takes in a font ("Fonts/Main": a named asset the backend
    // resolves) at `size` pixels: its widest line by its lines' height. This
    // default only approximates it from the text (ApproximateTextSize); a
    // backend with real fonts measures.
    virtual Vec2 MeasureText(std::string_view font, float size, std::string_view text) const;

    // Whether what it presents shows sprite pixels (a window does). Work done
    // only so that pictures appear without a stall, painting sprites ahead of
    // time, is skipped where nobody sees them.
    virtual bool ShowsSprites() const { return true; }

    // The sound output; nullptr when there is none (the game then runs silent).
    virtual AudioDevice* Audio() { return nullptr; }

    // A file of the player's data was just written in full. Where the disk
    // keeps files by itself there is nothing to do; a browser page's files
    // live in memory until the backend copies them into the browser's
    // storage, which it does here, so that closing the tab loses nothing.
    virtual void DataWritten() {}

protected:
    // Raises one of the application's life-cycle events (engine/App.h),
    // which only a backend does, for what the system did; `name` names it in
    // the log. A handler's failure is the game's, not the backend's: it is
    // logged and the frame goes on.
    static void Announce(AppEvent& event, std::string_view name);
};

// Tells the platform attached to the current runtime, if any, that a data file
// was written (Files::WriteAtomically calls it for every writer).
void NotifyDataWritten();

namespace Screen {
// From the platform attached to the current runtime; the portrait reference
// size 1080x1920 when none is attached.
Vec2i Size();
int Width();
int Height();
}  // namespace Screen

}  // namespace Engine
