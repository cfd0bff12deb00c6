#pragma once
// The 2D art's contact sheet: every sprite of the game on one picture, for
// judging the menus' art without running the game.

#include <filesystem>
#include <string>
#include <vector>

namespace ArtPreview {

// Writes DIR/sprites.png: each sprite at its own size on a checkered ground,
// with its name; 9-slice sprites also stretched, to show how they hold up.
// With `only` set, draws just that sprite four times as large into
// DIR/<name>.png ("/" in the name becomes "-"). Needs a runtime. Returns the
// process's exit status.
int SpriteSheet(const std::filesystem::path& out, const std::string& only = {});

// Writes the web app's icons, DIR/icon-192.png and DIR/icon-512.png: the
// game's icon on the sea's ground that a phone's mask cuts (Art::AppIcon).
// Returns the process's exit status.
int AppIcons(const std::filesystem::path& out);

// Writes the desktop's icon theme folders: DIR/<N>x<N>/apps/NAME.png for each
// size N, the icon on a clear ground. Returns the process's exit status.
int ThemeIcons(const std::filesystem::path& out, const std::vector<int>& sizes, const std::string& name);

}  // namespace ArtPreview
