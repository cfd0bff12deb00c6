#pragma once
// The picture behind a text that comes and goes: it shows exactly while the
// text does. The countdown's figures switch their text on and off as the
// seconds run; their backing disc follows without the counter knowing of it.

#include "engine/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Orvik::Scenes {

class TextBacking final : public Engine::Component {
public:
    Engine::Image* backing = nullptr;
    Engine::Text* text = nullptr;

protected:
    void OnCreate() override { Follow(); }
    // Last in the frame, after whatever switched the text this frame.
    void OnLateFrame() override { Follow(); }

private:
    void Follow();
};

}  // namespace Orvik::Scenes
