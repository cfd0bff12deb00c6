/*
 * Hands the notice and the present screen size to LevelMenus when a notice is set.
 */
#include "Scenes/NoticePlacement.h"

#include "Scenes/LevelMenus.h"
#include "engine/Platform.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

void NoticePlacement::Follow() {
    if (notice) LevelMenus::PlaceNotice(*notice, Engine::Screen::Size());
}

}  // namespace Orvik::Scenes
