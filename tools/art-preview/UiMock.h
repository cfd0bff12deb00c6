#pragma once
// Sample menu screens built with the game's UI kit and drawn from the UI's
// draw list: the 2D art seen where the menus will put it.

#include <filesystem>

namespace ArtPreview {

// Writes DIR/ui-mock.png: the pause window, the level-end window and the
// main menu, side by side at half size. Needs a runtime with no scene
// content. Returns the process's exit status.
//
// The heads-up display is not mocked: its layout lives with the level scene
// and a copy here only drifts from it. See the real one over a real board
// with `orvik --level assets/Levels/2-05.json --screenshot FILE --frames 150`.
int UiMock(const std::filesystem::path& out);

}  // namespace ArtPreview
