/*
 * Shows and hides a tutorial page by toggling its entity's active state.
 */
#include "Game/UI/BaseTutorPanel.h"

#include "engine/Entity.h"

namespace Orvik::Game::UI {

void BaseTutorPanel::Show() { GetEntity().SetActive(true); }

void BaseTutorPanel::Hide() { GetEntity().SetActive(false); }

}  // namespace Orvik::Game::UI
