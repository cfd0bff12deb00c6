#pragma once
// Texts into pixels with SDL2_ttf. Fonts are named assets ("Fonts/Main")
// mapped to font files; each name is opened once per pixel size. A name with
// no file, or a file that does not open, logs one warning and draws nothing:
// a missing font costs the texts, never the game. Lines are laid out by the
// shared rules of platform/gles/TextLayout.h.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gles/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

// Font name -> file (FontLookup.h finds the game's).
using FontFiles = std::map<std::string, std::filesystem::path, std::less<>>;

class TextRasterizer final : public Gles::TextSource {
public:
    explicit TextRasterizer(FontFiles files);
    ~TextRasterizer() override;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    std::optional<Vec2i> Measure(std::string_view font, int pixelSize, std::string_view text) override;
    std::optional<Gles::RgbaImage> Render(std::string_view font, int pixelSize, std::string_view text,
                                          Gles::LineAlign align) override;

    // Whether TTF started at all (without it every text is missing).
    bool Ready() const { return ready_; }

private:
    TTF_Font* Open(std::string_view font, int pixelSize);

    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

    FontFiles files_;
    bool ready_ = false;
    // A font that failed to open is kept as nullptr, so it is not retried
    // every frame.
    std::map<std::pair<std::string, int>, FontHandle> open_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine::Sdl
