/*
 * Builds a closed, titled window under a menu root of its own, and lets a text show a locale key.
 * The title plaque is measured from the locale table during the build, while the shown words come
 * from the component that Localize adds.
 */
#include "Scenes/InLevelWindow.h"

#include <optional>

#include "Localization/LocaleConfig.h"
#include "Localization/LocaleText.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

// Widths are compared at text size 1, as only which is larger matters. Keys absent from the table
// are skipped; if nothing is found the first key is returned, or an empty string for an empty
// list.
std::string InLevelWindow::Widest(std::initializer_list<std::string_view> keys) {
    std::string widest;
    if (const std::optional<Localization::LocaleConfig> table = Localization::LocaleConfig::LoadConfig()) {
        for (std::string_view key : keys)
            if (auto entry = table->localeDictionary.find(std::string(key)); entry != table->localeDictionary.end())
                for (const auto& [language, text] : entry->second.Texts())
                    if (Engine::ApproximateTextSize(1, text).x > Engine::ApproximateTextSize(1, widest).x)
                        widest = text;
    }
    return widest.empty() && keys.size() > 0 ? std::string(*keys.begin()) : widest;
}

Engine::Text& InLevelWindow::Localize(Engine::Text& text, const std::string& key) {
    text.GetEntity().Add<Localization::LocaleText>(Localization::LocaleString(key));
    return text;
}

UiKit::Window InLevelWindow::Make(Engine::Entity& parent, std::string name, Engine::Vec2 size,
                                  const std::string& titleKey) {
    Engine::Entity& root = parent.CreateChild(std::move(name));
    root.Add<Engine::UiRect>().Fill();
    root.SetActive(false);
    // The backdrop is made before the window so that it lies under it.
    UiKit::MakeBackdrop(root);
    UiKit::Window window = UiKit::MakeWindow(root, "Window", size, Widest({titleKey}));
    // A little smaller than the plaque is sized for: real fonts run wider
    // than the estimate it is measured with.
    window.title->size = TITLE_SIZE;
    Localize(*window.title, titleKey);
    return window;
}

}  // namespace Orvik::Scenes
