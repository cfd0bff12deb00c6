/*
 * Mirrors the text's enabled flag onto its backing; with either pointer null it does nothing.
 */
#include "Scenes/TextBacking.h"

#include "engine/Ui.h"

namespace Orvik::Scenes {

void TextBacking::Follow() {
    if (backing && text) backing->SetEnabled(text->IsEnabled());
}

}  // namespace Orvik::Scenes
