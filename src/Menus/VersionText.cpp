/*
 * Writes the version once at begin; if Get finds no text, nothing happens.
 */
#include "Menus/VersionText.h"

#include "engine/App.h"
#include "engine/UiText.h"

namespace Orvik::Menus {

void VersionText::OnBegin() {
    if (Engine::Text* text = Get<Engine::Text>()) text->text = "V " + Engine::App::Version();
}

}  // namespace Orvik::Menus
