#pragma once
// The game's icon, one drawing at every size a system asks for: the desktop's
// icon theme (16 to 512 pixels), the window's own icon and the web app's
// home-screen icons.

#include "engine/Sprite.h"

namespace Orvik::Scenes::Art {

enum class IconGround {
    // The round emblem alone on a clear square: desktop icon themes and the
    // window's icon, where the system shows the icon's own shape.
    Clear,
    // The emblem within the middle four fifths of a full square of the night
    // sea's blue: a phone's round or squircle mask always keeps that middle.
    Sea,
};

// A size x size sprite named "AppIcon". Small sizes are painted four times as
// large and averaged down, so the emblem's thin lines keep their true weight
// instead of the darker one a single sample per pixel gives them. Throws
// std::invalid_argument for a size below 1.
Engine::Sprite AppIcon(int size, IconGround ground);

}  // namespace Orvik::Scenes::Art
