#pragma once
// What the keyboard (and a phone's back key) presses in a menu: the buttons
// Escape / Back press, and the ones Enter / Space press, each list tried in
// order and the first button that can be pressed now taken (shown and
// interactable). A menu that lists none for a key ignores it.

#include <vector>

namespace Engine {
class Button;
}

namespace Orvik::Inputs {

struct KeyTargets {
    std::vector<Engine::Button*> back;
    std::vector<Engine::Button*> confirm;
};

}  // namespace Orvik::Inputs
