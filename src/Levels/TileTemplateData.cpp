/*
 * Reads tile templates and answers questions about their open sides, points and content spots.
 * Load and FromJson both end in Read, which fills the point and placement lists in file order and
 * then the banner. The lookups scan those lists from the front and return pointers into them, so
 * changing a list can leave such a pointer dangling.
 */
#include "Levels/TileTemplateData.h"

namespace Orvik::Levels {

using Game::Core::Transition;

namespace {
// Middle of each side's edge on a tile of circumradius 1: sqrt(3)/2 from the
// centre, at 0°, 60°, ... counterclockwise from +x (z up the board).
constexpr float APOTHEM = 0.8660254f;
// cos(60°) * sqrt(3)/2, the distance in x of the four slanted sides.
constexpr float HALF_APOTHEM = 0.4330127f;
constexpr float SIDE_Z = 0.75f;  // sin(60°) * sqrt(3)/2
}  // namespace

Game::Core::Transitions TileTemplateData::OriginTransitions() const {
    // Starts with no bits set and ORs in one side per point: points Left, Center and Right give
    // Left | Right, and two points on one side count once.
    Transition open{};
    for (const auto& point : points)
        if (point.transition != Transition::Center) open = open | point.transition;
    return Game::Core::Transitions(open);
}

const TileTemplateData::Point* TileTemplateData::GetPoint(Transition transition) const {
    for (const auto& point : points)
        if (point.transition == transition) return &point;
    return nullptr;
}

const TileTemplateData::Placement* TileTemplateData::GetPlacement(Game::TileContentType type) const {
    for (const auto& placement : contentPlacements)
        if (placement.type == type) return &placement;
    return nullptr;
}

// RightUp gives about (0.433, 0.1, 0.75): x and z scale with the circumradius, while the water
// height is taken as is. A value that is not one of the six single sides lands in the middle.
Engine::Vec3 TileTemplateData::DefaultPointPosition(Transition transition) {
    const float r = CIRCUMRADIUS;
    const float h = WATER_HEIGHT;
    switch (transition) {
        case Transition::Right: return {APOTHEM * r, h, 0};
        case Transition::RightUp: return {HALF_APOTHEM * r, h, SIDE_Z * r};
        case Transition::LeftUp: return {-HALF_APOTHEM * r, h, SIDE_Z * r};
        case Transition::Left: return {-APOTHEM * r, h, 0};
        case Transition::LeftDown: return {-HALF_APOTHEM * r, h, -SIDE_Z * r};
        case Transition::RightDown: return {HALF_APOTHEM * r, h, -SIDE_Z * r};
        default: return {0, h, 0};
    }
}

TileTemplateData TileTemplateData::Load(std::string_view resourcePath) {
    return LoadAsset<TileTemplateData>(resourcePath, &TileTemplateData::Read);
}

TileTemplateData TileTemplateData::FromJson(const Json& json, std::string source) {
    return Read(JsonReader(json, std::move(source)));
}

TileTemplateData TileTemplateData::Read(const JsonReader& json) {
    TileTemplateData tile;
    for (const auto& item : json.Key("points").Items()) {
        Point point;
        // Must be read before the position, since a point without one takes its default from this
        // side.
        point.transition = item.Key("transition").Enum<Transition>(Game::Core::ParseTransition, "Transition");
        auto position = item.OptionalKey("position");
        point.position = position ? position->Vec3() : DefaultPointPosition(point.transition);
        tile.points.push_back(point);
    }
    for (const auto& item : json.Key("contentPlacements").Items()) {
        Placement placement;
        placement.type = item.Key("type").Enum<Game::TileContentType>(Game::ParseTileContentType, "TileContentType");
        placement.position = item.Key("position").Vec3();
        placement.yaw = item.Key("yaw").Float();
        tile.contentPlacements.push_back(placement);
    }
    const auto banner = json.Key("banner");
    tile.banner.position = banner.Key("position").Vec3();
    tile.banner.moveBanner = banner.Key("moveBanner").Bool();
    return tile;
}

}  // namespace Orvik::Levels
