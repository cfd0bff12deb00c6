/*
 * Ties one board tile's template data to its entry in the shared board value. SetUp must come
 * first: it registers the tile and keeps the board pointer and index through which the later state
 * reads and writes go. Route geometry comes from the tile's own points, while rotation, freezing
 * and route direction live in the board entry.
 */
#include "Game/Visual/TilePresenter.h"

#include <stdexcept>

#include "Game/TileAnimation.h"
#include "Game/TileContent.h"

namespace Orvik::Game::Visual {

void TilePresenter::SetUp(const Levels::TileData& tile, const Levels::TileOriginData& tileOrigin, BoardState& boardState) {
    data = tile;
    originData = tileOrigin;
    // The open sides are computed from points, so the template must be filled in by now. If Add
    // throws on a first set-up, board stays null and State keeps throwing.
    boardIndex = boardState.Add(tile, {OriginTransitions(), tileOrigin.routeCalcType});
    board = &boardState;
    Content().SetUp();
    Animation().SetUp(*this);
}

void TilePresenter::ResetState() {
    State().Reset();
    Animation().ResetState();
    Content().ResetState();
}

const BoardTile& TilePresenter::State() const {
    if (!board || boardIndex < 0 || static_cast<std::size_t>(boardIndex) >= board->Count())
        throw std::logic_error("Tile \"" + GetEntity().Name() + "\" is not on a board");
    return (*board)[static_cast<std::size_t>(boardIndex)];
}

BoardTile& TilePresenter::State() { return const_cast<BoardTile&>(static_cast<const TilePresenter&>(*this).State()); }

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
    BoardTile& tile = State();
    if (tile.frozen) return;
    const int old = tile.pathRotation;
    // The setter wraps: with three open sides 2 becomes 1, and with two the value stays 1, so no
    // event is raised.
    tile.SetPathRotation(old + 1);
    if (tile.pathRotation != old) OnPathDirectionChanged.Raise(*this);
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
    // The const overload can cache its lookup because the pointer is mutable.
    if (!tileAnimation) tileAnimation = Get<TileAnimation>();
    if (!tileAnimation) throw std::logic_error("Tile \"" + GetEntity().Name() + "\" has no TileAnimation");
    return *tileAnimation;
}

}  // namespace Orvik::Game::Visual
