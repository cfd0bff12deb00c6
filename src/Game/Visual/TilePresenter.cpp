/*
 * Holds a tile's route state and derives its open sides from the points on each call. Set-up and
 * reset pass through the sibling content and animation components, and every change of direction
 * goes through SetPathRotation, which keeps the value in range for the number of open sides.
 */
#include "Game/Visual/TilePresenter.h"

#include <stdexcept>

#include "Game/TileAnimation.h"
#include "Game/TileContent.h"

namespace Orvik::Game::Visual {

void TilePresenter::SetUp(const Levels::TileData& tile, const Levels::TileOriginData& tileOrigin) {
    // Zero wraps to the last direction, n-1: a tile with three open sides starts at 2, and its
    // first change leads to 1.
    SetPathRotation(0);
    data = tile;
    originData = tileOrigin;
    // The records are stored first, so they are already in place when the siblings set themselves
    // up.
    Content().SetUp();
    Animation().SetUp(*this);
}

void TilePresenter::ResetState() {
    Animation().ResetState();
    Content().ResetState();
    freeze = false;
    SetPathRotation(0);
}

PathPointSide TilePresenter::GetPoint(Core::Transition transition) const {
    for (const auto& point : points)
        if (point.transition == transition) return point;
    return {};
}

Core::Transitions TilePresenter::OriginTransitions() const {
    Core::Transition open{};
    for (const auto& point : points)
        if (point.transition != Core::Transition::Center) open = open | point.transition;
    return Core::Transitions(open);
}

void TilePresenter::ChangePathDirection() {
    if (freeze) return;
    const int old = pathRotation;
    SetPathRotation(old + 1);
    // With two open sides the value wraps back to 1, so no event is raised.
    if (pathRotation != old) OnPathDirectionChanged.Raise(*this);
}

void TilePresenter::SetPathRotation(int value) {
    const int n = OriginTransitions().Count();
    if (n < 2) {
        pathRotation = 0;
        return;
    }
    const int m = n - 1;
    // Non-negative modulo in 64 bits, so that value - 1 cannot overflow.
    const long long shifted = static_cast<long long>(value) - 1;
    // For three open sides m is 2: value 3 gives shifted 2 and wraps to 1, while value 0 gives
    // shifted -1 and wraps to 2.
    pathRotation = static_cast<int>(((shifted % m) + m) % m) + 1;
}

TileContent& TilePresenter::Content() {
    if (!tileContent) tileContent = Get<TileContent>();
    if (!tileContent) throw std::logic_error("Tile \"" + GetEntity().Name() + "\" has no TileContent");
    return *tileContent;
}

TileAnimation& TilePresenter::Animation() {
    return const_cast<TileAnimation&>(static_cast<const TilePresenter&>(*this).Animation());
}

const TileAnimation& TilePresenter::Animation() const {
    if (!tileAnimation) tileAnimation = Get<TileAnimation>();
    if (!tileAnimation) throw std::logic_error("Tile \"" + GetEntity().Name() + "\" has no TileAnimation");
    return *tileAnimation;
}

}  // namespace Orvik::Game::Visual
