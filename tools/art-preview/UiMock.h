#pragma once
// Sample menu screens built with the game's UI kit and drawn from the UI's
// draw list: the 2D art seen where the menus will put it.

#include <filesystem>

namespace ArtPreview {

// Writes DIR/ui-mock.png: a heads-up display, the pause window, the
// level-end window and the main menu, side by side at half size. Needs a
// runtime with no scene content. Returns the process's exit status.
int UiMock(const std::filesystem::path& out);

}  // namespace ArtPreview
