#pragma once
// The 2D art's contact sheet: every sprite of the game on one picture, for
// judging the menus' art without running the game.

#include <filesystem>
#include <string>

namespace ArtPreview {

// Writes DIR/sprites.png: each sprite at its own size on a checkered ground,
// with its name; 9-slice sprites also stretched, to show how they hold up.
// With `only` set, draws just that sprite four times as large into
// DIR/<name>.png ("/" in the name becomes "-"). Needs a runtime. Returns the
// process's exit status.
int SpriteSheet(const std::filesystem::path& out, const std::string& only = {});

// Writes the web app's icons, DIR/icon-192.png and DIR/icon-512.png: the
// game's emblem on a full square of the night sea's blue, within the middle
// four fifths that a phone's round or squircle mask always keeps. Needs a
// runtime. Returns the process's exit status.
int AppIcons(const std::filesystem::path& out);

}  // namespace ArtPreview
