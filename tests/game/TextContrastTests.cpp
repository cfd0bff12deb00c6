// Texts read against what lies under them: every text of the main menu that
// stands on a plain colour (the sky, the sea) has a contrast of at least
// 4.5 : 1 with it, in both languages. Texts on pictures (buttons, plates)
// are the pictures' business and are not measured here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Localization/Languages.h"
#include "Localization/Localizator.h"
#include "engine/Ui.h"
#include "support/MainMenuFixture.h"

namespace {

double Channel(float c) {
    const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(Engine::Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
double Contrast(Engine::Color a, Engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Covers(const Engine::UiDrawItem& item, Engine::Vec2 p) {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Engine::Vec2 c : item.corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
}

class TextContrast : public TestSupport::MainMenuFixture {};

TEST_F(TextContrast, MainMenuTextsOnPlainColoursReadAtFourAndAHalfToOne) {
    OpenLevels({3, 2, 1, 1});
    StartMenu();
    headless.RunFrames(30);
    int measured = 0;
    for (const auto language : {Orvik::Localization::Languages::En, Orvik::Localization::Languages::Rus}) {
        Orvik::Localization::Localizator::Instance().SetLanguage(language);
        headless.RunFrames(2);
        const Engine::UiDrawList items = Engine::Ui::DrawList();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Engine::UiDrawItem& text = items[i];
            if (text.kind != Engine::UiDrawItem::Kind::Text || text.text.empty() || text.space != Engine::UiSpace::Screen)
                continue;
            Engine::Vec2 centre{};
            for (const Engine::Vec2 c : text.corners) centre = centre + c * 0.25f;
            // What is drawn last under the text's middle.
            const Engine::UiDrawItem* under = nullptr;
            for (std::size_t j = i; j-- > 0;) {
                if (items[j].kind == Engine::UiDrawItem::Kind::Image && items[j].space == Engine::UiSpace::Screen &&
                    items[j].color.a > 0.0f && Covers(items[j], centre)) {
                    under = &items[j];
                    break;
                }
            }
            if (!under || under->sprite) continue;
            SCOPED_TRACE(text.entity->Name() + ": \"" + text.text + "\"");
            EXPECT_GE(Contrast(text.color, under->color), 4.5);
            ++measured;
        }
    }
    EXPECT_GT(measured, 4) << "the title, the location names, the version and the captions stand on the sky or the sea";
}

}  // namespace
