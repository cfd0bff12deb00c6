#include "LevelMaker.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/Transitions.h"
#include "Game/TileContentType.h"
#include "LevelBoards.h"
#include "Levels/LevelValidator.h"
#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"

namespace Orvik::Tools {

namespace {

using Engine::Vec2i;
using Game::TileContentType;
using Game::Core::Transition;
using Game::Core::Transitions;

// SplitMix64: small, fast, and the same numbers everywhere (the standard
// library's distributions are not).
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1 (n > 0); the tiny bias of the remainder does not matter here.
    int Below(int n) { return static_cast<int>((Next() >> 11) % static_cast<std::uint64_t>(n)); }
    bool Percent(int percent) { return Below(100) < percent; }
    // An index drawn by weight; the weights are not all 0.
    int Weighted(const std::vector<int>& weights) {
        int sum = 0;
        for (int w : weights) sum += w;
        int pick = Below(sum);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (pick < weights[i]) return static_cast<int>(i);
            pick -= weights[i];
        }
        return static_cast<int>(weights.size()) - 1;
    }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
    }

private:
    std::uint64_t state;
};

// Board sides by index 0..5 (Right, RightUp, LeftUp, Left, LeftDown,
// RightDown) and the neighbour across each, as the board's grid has them.
constexpr std::array<Vec2i, 6> OFFSETS{Vec2i{1, 0}, Vec2i{0, 1}, Vec2i{-1, 1}, Vec2i{-1, 0}, Vec2i{0, -1}, Vec2i{1, -1}};
int Opposite(int side) { return (side + 3) % 6; }
std::uint8_t Bit(int side) { return static_cast<std::uint8_t>(1u << side); }
std::uint8_t Turned(std::uint8_t own, int rotation) {
    return static_cast<std::uint8_t>(Game::Core::ToInt(Transitions::Rotate(static_cast<Transition>(own), rotation)));
}

struct Kind {
    std::string id;
    std::uint8_t sides = 0;     // open sides in its own frame
    bool holdsContent = false;  // has a Tower and a Shipyard placement
};

struct Kinds {
    Kind start, castle, straight, wide, sharp, deadend, fork, triple;
};

Kind LoadKind(std::string_view id) {
    const Levels::TileOriginData* origin = Levels::TilesConfig::GetTile(id);
    if (!origin) throw std::runtime_error("generate needs the tile kind \"" + std::string(id) + "\"");
    const Levels::TileTemplateData data = Levels::TileTemplateData::Load(origin->tileTemplate);
    Kind kind;
    kind.id = std::string(id);
    kind.sides = static_cast<std::uint8_t>(Game::Core::ToInt(data.OriginTransitions().Transition()) & 0x3F);
    kind.holdsContent = data.GetPlacement(TileContentType::Tower) && data.GetPlacement(TileContentType::Shipyard);
    return kind;
}

Kinds LoadKinds() {
    return {LoadKind("start"),   LoadKind("castle"),  LoadKind("straight"), LoadKind("curve_wide"),
            LoadKind("curve_sharp"), LoadKind("deadend"), LoadKind("fork"),     LoadKind("triple")};
}

struct Cell {
    Vec2i position;
    const Kind* kind = nullptr;
    int solved = 0;  // the rotation the drawn route wants (decoys: any)
    int start = 0;   // the rotation the level starts with
    TileContentType content = TileContentType::None;
    int power = 0;
    bool onRoute = false;
    std::uint8_t spare = 0;  // board sides of a branching route tile that lead off the route
};

// One board drawn from one seed.
class Draw {
public:
    Draw(const Kinds& kinds, const MakerOptions& options, std::uint64_t seed)
        : kinds(kinds), options(options), random(seed) {}

    // The level, or nothing when the route ran into a corner.
    std::optional<Levels::LevelConfig> Level(int& routeLength) {
        const int middle = options.tiles - 2;
        routeLength = std::max(1, middle * 3 / 5);
        if (!Route(routeLength)) return std::nullopt;
        if (!Decoys(middle - routeLength)) return std::nullopt;
        if (!Contents()) return std::nullopt;
        Scramble();
        return Build();
    }

private:
    bool Free(Vec2i position) const { return !occupied.contains(position); }

    Cell& Add(Vec2i position, const Kind& kind, int solved) {
        occupied.emplace(position, cells.size());
        Cell& cell = cells.emplace_back();
        cell.position = position;
        cell.kind = &kind;
        cell.solved = solved;
        cell.start = solved;
        return cell;
    }

    // A rotation of `kind` whose board sides are exactly `sides` (or hold
    // them, with `within`), drawn among all that do; -1 if none.
    int RotationFor(const Kind& kind, std::uint8_t sides, bool within) {
        std::vector<int> fits;
        for (int r = 0; r < 6; ++r) {
            const std::uint8_t turned = Turned(kind.sides, r);
            if (within ? (turned & sides) == sides : turned == sides) fits.push_back(r);
        }
        return fits.empty() ? -1 : fits[static_cast<std::size_t>(random.Below(static_cast<int>(fits.size())))];
    }

    // The start, a self-avoiding channel of `length` tiles, the castle.
    bool Route(int length) {
        Cell& start = Add({0, 0}, kinds.start, 0);
        start.content = TileContentType::Drakkar;
        start.onRoute = true;
        // The ship enters the start tile through its Left; it leaves through
        // the start kind's first other side.
        int exit = -1;
        for (int side = 0; side < 6 && exit < 0; ++side)
            if ((kinds.start.sides & Bit(side)) && side != 3) exit = side;
        if (exit < 0) return false;

        Vec2i position = OFFSETS[static_cast<std::size_t>(exit)];
        int entry = Opposite(exit);
        for (int i = 0; i < length; ++i) {
            // Straight on and wide turns most of the time, a sharp turn now and then.
            std::vector<int> sides;
            std::vector<int> weights;
            for (int turn = 1; turn <= 5; ++turn) {
                const int side = (entry + turn) % 6;
                if (!Free(position + OFFSETS[static_cast<std::size_t>(side)])) continue;
                sides.push_back(side);
                weights.push_back(turn == 3 ? 4 : (turn == 2 || turn == 4) ? 3 : 1);
            }
            if (sides.empty()) return false;
            const int out = sides[static_cast<std::size_t>(random.Weighted(weights))];
            const std::uint8_t wanted = static_cast<std::uint8_t>(Bit(entry) | Bit(out));

            // Now and then a branching tile, whose other channel leads off
            // into decoys; otherwise the two-sided kind that fits.
            const Kind* kind = nullptr;
            int rotation = -1;
            if (i > 0 && random.Percent(22)) {
                kind = random.Percent(50) ? &kinds.fork : &kinds.triple;
                rotation = RotationFor(*kind, wanted, true);
            }
            for (const Kind* plain : {&kinds.straight, &kinds.wide, &kinds.sharp}) {
                if (rotation >= 0) break;
                kind = plain;
                rotation = RotationFor(*kind, wanted, false);
            }
            if (rotation < 0) return false;
            Cell& cell = Add(position, *kind, rotation);
            cell.onRoute = true;
            cell.spare = static_cast<std::uint8_t>(Turned(kind->sides, rotation) & ~wanted);
            position = position + OFFSETS[static_cast<std::size_t>(out)];
            entry = Opposite(out);
        }
        if (!Free(position)) return false;
        const int rotation = RotationFor(kinds.castle, Bit(entry), true);
        if (rotation < 0) return false;
        Cell& castle = Add(position, kinds.castle, rotation);
        castle.content = TileContentType::Castle;
        castle.power = options.castlePower;
        castle.onRoute = true;
        return true;
    }

    // Decoys: first where a branching tile's spare channel points, turned to
    // take it up; then around the route; then around anything.
    bool Decoys(int count) {
        for (int placed = 0; placed < count; ++placed) {
            std::vector<std::pair<Vec2i, int>> channels;  // a free place and the side facing back
            std::vector<Vec2i> nearRoute;
            std::vector<Vec2i> nearAny;
            for (const Cell& cell : cells) {
                for (int side = 0; side < 6; ++side) {
                    const Vec2i next = cell.position + OFFSETS[static_cast<std::size_t>(side)];
                    if (!Free(next)) continue;
                    if (cell.spare & Bit(side)) channels.emplace_back(next, Opposite(side));
                    if (cell.onRoute && cell.content != TileContentType::Drakkar) nearRoute.push_back(next);
                    nearAny.push_back(next);
                }
            }
            if (nearAny.empty()) return false;
            const Kind* kind = DecoyKind();
            if (!channels.empty()) {
                const auto& [position, back] = channels[static_cast<std::size_t>(random.Below(static_cast<int>(channels.size())))];
                const int rotation = RotationFor(*kind, Bit(back), true);
                Add(position, *kind, rotation >= 0 ? rotation : random.Below(6));
                continue;
            }
            const std::vector<Vec2i>& pool = nearRoute.empty() ? nearAny : nearRoute;
            Add(pool[static_cast<std::size_t>(random.Below(static_cast<int>(pool.size())))], *kind, random.Below(6));
        }
        return true;
    }

    const Kind* DecoyKind() {
        const Kind* pool[] = {&kinds.straight, &kinds.wide, &kinds.sharp, &kinds.deadend, &kinds.triple, &kinds.fork};
        return pool[random.Weighted({30, 25, 15, 20, 5, 5})];
    }

    // Towers and shipyards, on the route first, then on decoys; the ship's
    // power is then just enough for the drawn route.
    bool Contents() {
        std::vector<std::size_t> route;
        std::vector<std::size_t> decoys;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell& cell = cells[i];
            if (cell.content != TileContentType::None || !cell.kind->holdsContent) continue;
            (cell.onRoute ? route : decoys).push_back(i);
        }
        random.Shuffle(route);
        random.Shuffle(decoys);
        route.insert(route.end(), decoys.begin(), decoys.end());
        std::vector<TileContentType> contents(static_cast<std::size_t>(options.towers), TileContentType::Tower);
        contents.insert(contents.end(), static_cast<std::size_t>(options.shipyards), TileContentType::Shipyard);
        if (contents.size() > route.size()) return false;
        random.Shuffle(contents);
        for (std::size_t i = 0; i < contents.size(); ++i) {
            cells[route[i]].content = contents[i];
            cells[route[i]].power = 1;
        }

        int balance = 0;
        int power = 1;
        for (const Cell& cell : cells) {
            if (!cell.onRoute) continue;
            if (cell.content == TileContentType::Tower) power = std::max(power, 1 - --balance);
            if (cell.content == TileContentType::Shipyard) ++balance;
        }
        drakkarPower = std::max(power, options.castlePower - balance);
        cells.front().power = drakkarPower;  // the waiting ship's banner shows the ship's power
        return true;
    }

    // Most route tiles start turned away from the route, the castle often;
    // decoys anyhow; the start tile stays as it is.
    void Scramble() {
        for (Cell& cell : cells) {
            if (cell.content == TileContentType::Drakkar) continue;
            const bool castle = cell.content == TileContentType::Castle;
            if (!cell.onRoute) {
                cell.start = random.Below(6);
                continue;
            }
            if (!random.Percent(castle ? 70 : 85)) continue;
            std::vector<int> away;
            for (int r = 0; r < 6; ++r)
                if (Turned(cell.kind->sides, r) != Turned(cell.kind->sides, cell.solved)) away.push_back(r);
            if (!away.empty()) cell.start = away[static_cast<std::size_t>(random.Below(static_cast<int>(away.size())))];
        }
    }

    Levels::LevelConfig Build() const {
        Levels::LevelConfig level;
        level.data.general.drakkarPower = drakkarPower;
        for (const Cell& cell : cells) {
            Levels::TileData tile;
            tile.position = cell.position;
            tile.tileId = cell.kind->id;
            tile.startRotation = cell.start;
            tile.contentType = cell.content;
            tile.contentPower = cell.power;
            level.data.map.tiles.push_back(tile);
        }
        return level;
    }

    const Kinds& kinds;
    const MakerOptions& options;
    SeededRandom random;
    std::vector<Cell> cells;
    std::map<Vec2i, std::size_t> occupied;
    int drakkarPower = 1;
};

}  // namespace

LevelMaker::LevelMaker(const MakerOptions& options) : options(options) {}

MadeLevel LevelMaker::Make() {
    const Kinds kinds = LoadKinds();
    SeededRandom seeds(options.seed);
    std::optional<MadeLevel> best;
    for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
        Draw draw(kinds, options, seeds.Next());
        int routeLength = 0;
        std::optional<Levels::LevelConfig> level = draw.Level(routeLength);
        if (!level) continue;
        const auto problems = Levels::LevelValidator::CheckLevel(*level, "generated level");
        if (!problems.empty()) throw std::logic_error(problems.front().Text());
        const Levels::LevelSolver::Solution solution = SolveLevel(*level);
        if (!solution.solvable || solution.turns == 0) continue;
        if (!best || solution.turns > best->turns) best = MadeLevel{*level, solution.turns, attempt};
        // A route that needs several turns: about one for every two tiles of it.
        if (solution.turns >= std::max(1, (routeLength + 1) / 2)) break;
    }
    if (!best)
        throw std::runtime_error("no board drawn in " + std::to_string(MAX_ATTEMPTS) +
                                 " attempts could be won; try another seed or fewer contents");
    Levels::GeneralLevelData& general = best->level.data.general;
    general.highTurnCount = best->turns;
    general.normalTurnCount = best->turns + Levels::LevelSolver::NormalTurnMargin(options.tiles);
    return *best;
}

std::string LevelMaker::ToJson(const Levels::LevelConfig& level) {
    using Json = nlohmann::ordered_json;
    const Levels::GeneralLevelData& general = level.data.general;
    std::string text = "{\n  \"data\": {\n";
    text += "    \"general\": {\"drakkarPower\": " + std::to_string(general.drakkarPower) +
            ", \"highTurnCount\": " + std::to_string(general.highTurnCount) +
            ", \"normalTurnCount\": " + std::to_string(general.normalTurnCount) + "},\n";
    text += "    \"map\": {\"tiles\": [\n";
    for (std::size_t i = 0; i < level.data.map.tiles.size(); ++i) {
        const Levels::TileData& tile = level.data.map.tiles[i];
        const auto content = Game::TileContentTypeName(tile.contentType);
        text += "      {\"position\": [" + std::to_string(tile.position.x) + ", " + std::to_string(tile.position.y) +
                "], \"tileId\": " + Json(tile.tileId).dump() +
                ", \"startRotation\": " + std::to_string(tile.startRotation) +
                ", \"contentType\": " + Json(std::string(content ? *content : "None")).dump() +
                ", \"contentPower\": " + std::to_string(tile.contentPower) + "}";
        text += i + 1 < level.data.map.tiles.size() ? ",\n" : "\n";
    }
    text += "    ]}\n  }\n}\n";
    return text;
}

}  // namespace Orvik::Tools
