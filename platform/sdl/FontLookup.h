#pragma once
// Which font file draws each of the game's fonts on the desktop: the system's
// own, found through fontconfig, so a system that keeps its fonts elsewhere
// (another distribution, another prefix) still finds them; else a copy shipped
// with the game's data, <asset root>/<font name>.ttf, for a system without a
// suitable font.

#include <filesystem>
#include <string>

#include "platform/sdl/TextRasterizer.h"

namespace Engine::Sdl {

struct FontRequest {
    std::string name;    // the game's font name ("Fonts/Main")
    std::string family;  // the family asked of fontconfig ("DejaVu Sans")
    std::string sample;  // UTF-8 letters the font must hold (one of each alphabet the game writes)
};

// fontconfig's best match for the family when it is an outline font holding
// every letter of the sample (fontconfig may offer another family: the
// sample is what matters); else `shipped` when it is a file; else the match
// that lacks some letters; else empty. Logs which one it took as information,
// and a fallback or nothing found as a warning that says what is missing.
// fontconfig reads its configuration anew on every call (FONTCONFIG_FILE
// chooses another).
std::filesystem::path FindFontFile(const FontRequest& request, const std::filesystem::path& shipped);

// The game's main font: DejaVu Sans or any font with Latin and Cyrillic
// letters, else the one shipped in `assetRoot`.
FontFiles DefaultFontFiles(const std::filesystem::path& assetRoot);

}  // namespace Engine::Sdl
