#include "Game/RotatedBanner.h"

#include "Game/PointyHexMap.h"
#include "engine/Runtime.h"

namespace Orvik::Game {

namespace {
std::function<const PointyHexMap*()>& BoardSource() {
    static std::function<const PointyHexMap*()> source;
    return source;
}
}  // namespace

void RotatedBanner::SetBoardSource(std::function<const PointyHexMap*()> source) {
    BoardSource() = std::move(source);
    if (Engine::Runtime::Exists()) Engine::Runtime::Current().OnShutdown([] { BoardSource() = nullptr; });
}

void RotatedBanner::SetVisible(bool value) {
    visible = value;
    if (!value && GetEntity().ActiveSelf()) Hide();
}

void RotatedBanner::Show() {
    if (visible) GetEntity().SetActive(true);
}

void RotatedBanner::Hide() { GetEntity().SetActive(false); }

void RotatedBanner::StorePosition() { worldPos = GetTransform().WorldPosition(); }

void RotatedBanner::SetValue(int value) { valueText = std::to_string(value); }

void RotatedBanner::OnBegin() {
    if (const auto& source = BoardSource()) {
        if (const PointyHexMap* board = source()) SetVisible(board->ContentAvailable());
    }
}

void RotatedBanner::OnLateFrame() {
    Engine::Transform& transform = GetTransform();
    if (mainCamera) {
        // Looking along the camera's own forward (not at the camera) keeps every
        // banner square to the screen, wherever it stands in the view.
        transform.SetWorldRotation(Engine::Quat::LookAlong(mainCamera->Forward(), mainCamera->Up()));
    }
    if (!moveBanner) {
        const Engine::Vec3 now = transform.WorldPosition();
        transform.SetWorldPosition({worldPos.x, now.y, worldPos.z});
    }
}

}  // namespace Orvik::Game
