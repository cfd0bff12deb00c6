/*
 * Picks a font file by asking fontconfig first and falling back on a shipped copy. AskFontconfig
 * returns the best scalable match and whether it holds every sample letter; FindFontFile weighs
 * that against the shipped file and logs the choice. DefaultFontFiles runs this for the main font
 * and leaves it out of the result when no file was found.
 */
#include "platform/sdl/FontLookup.h"

#include <memory>
#include <optional>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "engine/Log.h"

namespace Engine::Sdl {

namespace {

struct ConfigCloser {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternCloser {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternCloser>;

struct Match {
    std::filesystem::path file;
    bool holdsSample = false;
};

// The next code point of UTF-8 text; a malformed byte is skipped as itself.
FcChar32 NextCodePoint(const std::string& text, std::size_t& at) {
    FcChar32 point = 0;
    const int length =
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data() + at), &point, static_cast<int>(text.size() - at));
    // Moves on by at least one byte, so the caller's loop ends even on malformed text. The 0
    // returned for such a byte tells the caller to skip it.
    at += length > 0 ? static_cast<std::size_t>(length) : 1;
    return length > 0 ? point : 0;
}

std::optional<Match> AskFontconfig(const FontRequest& request) {
    std::unique_ptr<FcConfig, ConfigCloser> config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    PatternHandle pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to be done first: this one applies the
    // configuration's rules, such as family aliases, and the next fills in defaults for what is
    // still unset.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternHandle found(FcFontMatch(config.get(), pattern.get(), &result));
    if (!found) return std::nullopt;

    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // Asking for a scalable font is only a preference in the match, so a bitmap font can still
    // come back and is refused here. A match that does not state the property is kept.
    if (FcPatternGetBool(found.get(), FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) return std::nullopt;
    // The file name belongs to the found pattern, so it is copied into the path before the pattern
    // is destroyed on return.
    Match match{reinterpret_cast<const char*>(file), true};
    FcCharSet* letters = nullptr;
    // Without a character set nothing proves the letters are there, so the match only counts as a
    // fallback.
    if (FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &letters) != FcResultMatch || !letters) {
        match.holdsSample = false;
    } else {
        for (std::size_t at = 0; at < request.sample.size();) {
            const FcChar32 point = NextCodePoint(request.sample, at);
            if (point != 0 && !FcCharSetHasChar(letters, point)) match.holdsSample = false;
        }
    }
    return match;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form reports a missing or unreadable path as false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::filesystem::path FindFontFile(const FontRequest& request, const std::filesystem::path& shipped) {
    const std::string font = "[Sdl] the font \"" + request.name + "\"";
    const std::optional<Match> match = AskFontconfig(request);
    if (match && match->holdsSample) {
        Log::Info(font + " is " + match->file.string() + " (fontconfig)");
        return match->file;
    }
    const std::string why =
        match ? "fontconfig has no font for \"" + request.family + "\" with all of \"" + request.sample + "\""
              : "fontconfig found no font for \"" + request.family + "\"";
    const std::string noCopy = shipped.empty() ? "" : ", and the game's data has no " + shipped.string();
    // A shipped copy is preferred to a system font that lacks letters; that font is used only when
    // there is no such file.
    if (IsFile(shipped)) {
        Log::Warning(font + " is the game's own " + shipped.string() + ": " + why);
        return shipped;
    }
    if (match) {
        Log::Warning(font + " is " + match->file.string() + ", and some letters will not show: " + why + noCopy);
        return match->file;
    }
    Log::Warning(font + " is missing, its texts will not show: " + why + noCopy);
    return {};
}

FontFiles DefaultFontFiles(const std::filesystem::path& assetRoot) {
    // Latin and Cyrillic, both languages the game is written in.
    const FontRequest main{"Fonts/Main", "DejaVu Sans", "AaZz\xD0\x96\xD0\xB6\xD0\xAF\xD1\x8F"};
    FontFiles files;
    // For the root "data" this is data/Fonts/Main.ttf. An empty root gives an empty path, as
    // joining it would look in the working directory.
    const std::filesystem::path shipped =
        assetRoot.empty() ? std::filesystem::path() : assetRoot / (main.name + ".ttf");
    if (std::filesystem::path file = FindFontFile(main, shipped); !file.empty())
        files.emplace(main.name, std::move(file));
    return files;
}

}  // namespace Engine::Sdl
