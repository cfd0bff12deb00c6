#pragma once

namespace Orvik::Localization {

// The languages the game is translated into. The values are stable: the
// settings file stores the names, the language button cycles in this order.
enum class Languages { En = 0, Rus = 1 };

}  // namespace Orvik::Localization
