/*
 * Builds the route's points into dots and passes them to the line view, then lets a per-frame
 * routine drag the first points along with the ship. Both copies are rewritten together, so dots
 * matches what is drawn until the line is cleared.
 */
#include "Game/DrakkarPath.h"

#include <stdexcept>
#include <string>

#include "Game/Drakkar.h"
#include "Game/PointyHexMap.h"
#include "Game/Visual/TilePresenter.h"
#include "engine/LineView.h"

namespace Orvik::Game {

void DrakkarPath::SetTarget(Drakkar* drakkar) {
    target = drakkar;
    // The old routine ends first, so that only one moves the head. The target is already set by
    // now because ManagePath reads it in its first step.
    if (!pathManageRoutine.IsNone()) StopRoutine(pathManageRoutine);
    pathManageRoutine = {};
    if (drakkar) pathManageRoutine = StartRoutine(ManagePath());
}

void DrakkarPath::TracePath(const std::vector<PathTile>* path) {
    if (!path || path->empty()) {
        ClearPath();
        return;
    }
    ProcessPoints(*path, dots);
    if (lineRenderer) lineRenderer->SetPoints(dots);
}

void DrakkarPath::ClearPath() {
    if (lineRenderer) lineRenderer->SetPointCount(0);
}

// Needs a non-empty path, which TracePath ensures. Three tiles ending on the finish give 6 points:
// centre 0 twice, exit 0, centre 1, exit 1, centre 2. Ending elsewhere they give 7, the last being
// exit 2.
void DrakkarPath::ProcessPoints(const std::vector<PathTile>& path, std::vector<Engine::Vec3>& points) const {
    if (!map) throw std::logic_error("The route line has no board");
    const std::size_t n = path.size();
    const bool finish = path.back().position == map->FinishTilePosition();
    points.resize(finish ? 2 * n : 2 * n + 1);
    points[0] = GetTilePoint(path[0].position, Core::Transition::Center);
    for (std::size_t i = 0; i < n; ++i) {
        points[2 * i + 1] = GetTilePoint(path[i].position, Core::Transition::Center);
        if (finish && i == n - 1) break;
        points[2 * i + 2] = GetTilePoint(path[i].position, path[i].originTo);
    }
}

Engine::Vec3 DrakkarPath::GetTilePoint(Engine::Vec2i tilePos, Core::Transition transition) const {
    const Visual::PathPointSide point = map->Tiles().At(tilePos).GetPoint(transition);
    // Routes name only sides their tiles have, so this fails only on a tile
    // template without the point of one of its own sides.
    if (point.IsEmpty())
        throw std::runtime_error("The tile at (" + std::to_string(tilePos.x) + ", " + std::to_string(tilePos.y) +
                                 ") has no route point " + std::to_string(Core::ToInt(transition)));
    return ProcessPoint(point.position->WorldPosition());
}

std::span<const Engine::Vec3> DrakkarPath::LinePoints() const {
    return lineRenderer ? lineRenderer->Points() : std::span<const Engine::Vec3>();
}

std::size_t DrakkarPath::LinePointCount() const { return lineRenderer ? lineRenderer->PointCount() : 0; }

Engine::Routine DrakkarPath::ManagePath() {
    while (true) {
        if (target) {
            const Engine::Vec3 head = ProcessPoint(target->GetTransform().WorldPosition());
            // Only points the line has: a cleared line stays cleared.
            if (LinePointCount() > 0 && !dots.empty()) {
                dots[0] = head;
                lineRenderer->SetPoint(0, head);
            }
            // Past the centre the second point follows too, or the line would run back from the
            // ship to the centre behind it. A newly traced route puts both points on the centre
            // again until the next pass here.
            if (target->DestinateCenter() && LinePointCount() > 1 && dots.size() > 1) {
                dots[1] = head;
                lineRenderer->SetPoint(1, head);
            }
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Orvik::Game
