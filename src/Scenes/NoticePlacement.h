#pragma once
// Where the heads-up notice line stands on a screen of the present shape: on
// a wide screen in the bottom bar itself, between the aid buttons and the
// play button, and on a narrow one over the bar, where the board is framed
// to leave it room (LevelMenus::NoticeInBar says which). It follows the
// screen as a window is resized.

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class UiRect;
}

namespace Orvik::Scenes {

class NoticePlacement final : public Engine::Component {
public:
    // Scene data: the notice's rectangle, a child of the bottom bar.
    Engine::UiRect* notice = nullptr;

protected:
    void OnCreate() override { Follow(); }
    void OnLateFrame() override { Follow(); }

private:
    void Follow();
};

}  // namespace Orvik::Scenes
