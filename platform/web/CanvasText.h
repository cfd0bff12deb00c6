#pragma once
// Texts into pixels with the page's own text renderer (a 2D canvas), in the
// font the site ships: the page declares it with @font-face and has it loaded
// before the game starts, so every text is drawn in the game's font, never in
// whatever the browser falls back to. Lines follow the shared rules of
// platform/gles/TextLayout.h; line height is the font's own ascent plus descent.

#include <map>
#include <set>
#include <string>

#include "platform/gles/TextLayout.h"

namespace Engine::Web {

// Font name ("Fonts/Main") -> the CSS font family the page declares.
using FontFamilies = std::map<std::string, std::string, std::less<>>;
FontFamilies DefaultFontFamilies();

class CanvasText final : public Gles::TextSource {
public:
    explicit CanvasText(FontFamilies families = DefaultFontFamilies()) : families_(std::move(families)) {}

    std::optional<Vec2i> Measure(std::string_view font, int pixelSize, std::string_view text) override;
    std::optional<Gles::RgbaImage> Render(std::string_view font, int pixelSize, std::string_view text,
                                          Gles::LineAlign align) override;

private:
    const std::string* Family(std::string_view font);

    FontFamilies families_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine::Web
