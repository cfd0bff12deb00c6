/*
 * Builds the scrolling level map from the level catalogue: a viewport, and in it a content strip
 * that carries the headings, the buttons and the dashes between them. The button positions are
 * worked out first, because the dashes, headings, strip width and scroll limits are all derived
 * from them. The finished buttons are handed to the map component location by location, in
 * catalogue order. What must stay put while the strip moves hangs on the viewport or on the parent
 * instead.
 */
#include "Scenes/LevelMapBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Levels/LevelStorageConfig.h"
#include "Localization/LocaleString.h"
#include "Localization/LocaleText.h"
#include "Menus/LevelsMap.h"
#include "Menus/MapLevel.h"
#include "Menus/MapScrolling.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"
#include "Scenes/SoundLibrary.h"
#include "Scenes/UiKit.h"
#include "engine/Entity.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

using Art::UiStyle;
using Engine::Entity;
using Engine::Vec2;

constexpr float BUTTON_SIZE = UiStyle::MAP_LEVEL_SIZE;
constexpr Engine::Color LOCATION_COLOR = Engine::Color::White();
constexpr Engine::Color LOCK_COLOR = Engine::Color::Hex(0x5F656C);
constexpr Engine::Color LANE_COLOR = Engine::Color(1, 1, 1, 0.55f);
constexpr int DASHES = 3;

UiKit::LabelStyle Style(float size, Engine::Color color, Vec2 box) {
    UiKit::LabelStyle style;
    style.size = size;
    style.color = color;
    style.box = box;
    return style;
}

// Takes zero-based location and level numbers and shows them counted from one, so location 0,
// level 4 becomes "Level 1-5" with a 5 on its face. The returned component holds pointers to the
// child entities and components made here, so a child that is removed or renamed in this function
// must also be unhooked from its field.
Menus::MapLevel& BuildButton(Entity& content, int location, int level, Vec2 position) {
    Entity& entity = content.CreateChild("Level " + std::to_string(location + 1) + "-" + std::to_string(level + 1));
    UiKit::Place(entity, {0.5f, 0.5f}, position, {BUTTON_SIZE, BUTTON_SIZE});
    auto& face = entity.Add<Engine::Image>();
    face.sprite = Sprites::MAP_LEVEL;
    entity.Add<Engine::Button>();
    auto& button = entity.Add<Menus::MapLevel>();
    button.backgroundImage = &face;
    button.defaultBackground = Sprites::MAP_LEVEL;
    button.selectedBackground = Sprites::MAP_LEVEL_SELECTED;
    button.closedBackground = Sprites::MAP_LEVEL_LOCKED;

    // Two digits at the size of one would touch the face's inner ring.
    const float numberSize = level + 1 < 10 ? 72.0f : 60.0f;
    Engine::Text& number =
        UiKit::MakeLabel(entity, "Number", std::to_string(level + 1), Style(numberSize, UiStyle::INK, {120, 90}));
    number.GetEntity().Get<Engine::UiRect>()->anchoredPosition = {0, 2};
    button.levelNumberText = &number;

    Engine::Image& lock = UiKit::MakeImage(entity, "Lock", Sprites::ICON_LOCK, {90, 90});
    lock.color = LOCK_COLOR;
    button.lockIcon = &lock;

    UiKit::StarRow stars = UiKit::MakeStarRow(entity, "Stars", 3, 60, 56, true);
    UiKit::Place(*stars.entity, {0.5f, 0}, {0, -10}, {172, 70});
    button.starsContainer = stars.entity;
    // The loop runs over the button's own star slots, so the row made above must hold at least as
    // many images as there are slots.
    for (std::size_t k = 0; k < button.starsImages.size(); ++k) button.starsImages[k] = stars.images[k];

    Entity& info = entity.CreateChild("OpenInfo");
    UiKit::Place(info, {0.5f, 0}, {0, -96}, {260, 100});
    button.openInfoContainer = &info;
    // The caption is fixed text in the player's language, while the hint below it starts empty and
    // is reached through openInfoText. Both are placed a second time to pin them to the top and
    // the foot of the info box.
    Engine::Text& caption = UiKit::MakeLabel(info, "Caption", "", Style(30, Engine::Color::White(), {260, 40}));
    caption.GetEntity().Add<Localization::LocaleText>(Localization::LocaleString("map_stars_needed"));
    UiKit::Place(caption.GetEntity(), {0.5f, 1}, {0, 0}, {260, 40});
    Engine::Text& hint = UiKit::MakeLabel(info, "Hint", "", Style(48, Engine::Color::White(), {260, 60}));
    UiKit::Place(hint.GetEntity(), {0.5f, 0}, {0, 0}, {260, 60});
    button.openInfoText = &hint;
    info.SetActive(false);

    // Where a locked level says what it needs, an open one won before says
    // its best.
    // On a dark plate of its own: the lane runs over sky and sea alike.
    Entity& bestPlate = entity.CreateChild("Best");
    UiKit::Place(bestPlate, {0.5f, 0}, {0, -58}, {190, 48});
    auto& bestBacking = bestPlate.Add<Engine::Image>();
    bestBacking.sprite = Sprites::HUD_BAR;
    // The plate takes no taps, so it cannot catch one meant for what lies beneath it.
    bestBacking.raycastTarget = false;
    auto& best = bestPlate.Add<Engine::Text>();
    best.size = 32;
    best.color = Engine::Color::White();
    button.bestText = &best;
    button.bestCaption = Localization::LocaleString("game_best");
    bestPlate.SetActive(false);
    return button;
}

// Three dashes of the sea lane between two neighbouring buttons.
void BuildDashes(Entity& content, Vec2 from, Vec2 to, int segment) {
    const Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Buttons that touch or overlap leave no room for dashes. Returning here also keeps a zero
    // length out of the division below.
    if (length <= BUTTON_SIZE) return;
    const float degrees = std::atan2(along.y, along.x) * 180.0f / 3.14159265f;
    const Vec2 unit = along * (1.0f / length);
    const float free = length - BUTTON_SIZE;
    for (int d = 0; d < DASHES; ++d) {
        // The free stretch between the two button edges is cut into equal parts with a dash in the
        // middle of each. With 120 units free and three dashes, they sit 20, 60 and 100 units past
        // the first button's edge.
        const float at = BUTTON_SIZE * 0.5f + free * (static_cast<float>(d) + 0.5f) / static_cast<float>(DASHES);
        Entity& dash = content.CreateChild("Lane " + std::to_string(segment) + "." + std::to_string(d + 1));
        UiKit::Place(dash, {0.5f, 0.5f}, from + unit * at, {26, 10});
        // Turned about z by the lane's slope, so the dash's long side follows the line between the
        // two buttons.
        dash.GetTransform().SetLocalRotation(Engine::Quat::FromEuler(0, 0, degrees));
        auto& image = dash.Add<Engine::Image>();
        image.color = LANE_COLOR;
        image.raycastTarget = false;
    }
}

}  // namespace

// Gives the x of the first and last button of each location, one span per location in catalogue
// order, so spans can be indexed like the locations. Locations of 3 and 2 levels give 0 to 2
// steps, then 3 steps plus the gap to 4 steps plus the gap: neighbours across a border stand one
// step and one gap apart.
std::vector<Vec2> LevelMapBuilder::LocationSpans(const Levels::LevelStorageConfig& catalogue) {
    std::vector<Vec2> spans;
    float x = 0;
    for (std::size_t i = 0; i < catalogue.Locations().size(); ++i) {
        if (i > 0) x += LOCATION_GAP;
        // The count is held at zero or above after the subtraction, or an empty location's span
        // would end before it starts.
        const auto count = static_cast<float>(catalogue.Locations()[i].Levels().size());
        // An empty location takes no room: its span ends where it starts.
        spans.push_back({x, x + BUTTON_STEP * std::max(0.0f, count - 1)});
        x += BUTTON_STEP * count;
    }
    return spans;
}

Menus::LevelsMap& LevelMapBuilder::Build(Entity& parent, const Levels::LevelStorageConfig& catalogue) {
    Entity& viewport = parent.CreateChild("LevelMap");
    auto& viewRect = viewport.Add<Engine::UiRect>();
    // Anchored across the parent's whole width at half its height, so only the height is set here.
    viewRect.anchorMin = {0, 0.5f};
    viewRect.anchorMax = {1, 0.5f};
    viewRect.anchoredPosition = {0, 40};
    viewRect.size = {0, MAP_HEIGHT};

    Entity& content = viewport.CreateChild("Content");
    auto& contentRect = content.Add<Engine::UiRect>();
    contentRect.AnchorAt({0.5f, 0.5f});

    auto& map = viewport.Add<Menus::LevelsMap>();
    map.tapSound = SoundLibrary::Shared().Get(SoundLibrary::TAP);
    map.lockedSound = SoundLibrary::Shared().Get(SoundLibrary::LOCKED);

    // What a tapped locked level needs, on a dark plate along the map's
    // foot, and the stars collected of all, in the screen's top corner.
    // The plate first, so it is drawn under its line.
    Entity& message = viewport.CreateChild("LockedMessage");
    UiKit::Place(message, {0.5f, 0}, {0, 10}, {940, 100});
    auto& plate = message.Add<Engine::Image>();
    plate.sprite = Sprites::HUD_BAR;
    plate.raycastTarget = false;
    auto& line = message.Add<Engine::Text>();
    line.size = 44;
    line.color = Engine::Color::White();
    map.lockedMessage = &line;
    map.starsNeededText = Localization::LocaleString("map_locked_stars");
    map.winBeforeText = Localization::LocaleString("map_locked_order");
    message.SetActive(false);
    Entity& total = parent.CreateChild("StarsTotal");
    // The pivot is moved to the plate's own top right corner, so the offset is measured from that
    // corner to the screen's.
    UiKit::Place(total, {1, 1}, {-40, -60}, {300, 110}).pivot = {1, 1};
    total.Add<Engine::Image>().sprite = Sprites::HUD_BAR;
    total.Get<Engine::Image>()->raycastTarget = false;
    Engine::Image& star = UiKit::MakeImage(total, "Star", Sprites::STAR_FULL, {76, 76});
    UiKit::Place(star.GetEntity(), {0, 0.5f}, {20, 0}, {76, 76});
    Engine::Text& count = UiKit::MakeLabel(total, "Count", "", Style(50, Engine::Color::White(), {190, 80}));
    UiKit::Place(count.GetEntity(), {1, 0.5f}, {-16, 0}, {190, 80});
    map.starsTotalText = &count;

    // Buttons from x = 0 at the content's anchor on to the right, location
    // after location, along one winding lane.
    const auto& locations = catalogue.Locations();
    const std::vector<Vec2> spans = LocationSpans(catalogue);
    std::vector<std::vector<Vec2>> places(locations.size());
    // Counts the buttons across all locations, so the wave runs on over a border instead of
    // starting again with each location.
    int index = 0;
    for (std::size_t i = 0; i < locations.size(); ++i)
        for (std::size_t j = 0; j < locations[i].Levels().size(); ++j) {
            const float x = spans[i].x + BUTTON_STEP * static_cast<float>(j);
            places[i].push_back({x, WAVE * std::sin(static_cast<float>(index) * 0.9f) - 30});
            ++index;
        }
    // All positions in one row, so that dashes also join the last button of one location to the
    // first of the next.
    std::vector<Vec2> lane;
    for (const auto& location : places) lane.insert(lane.end(), location.begin(), location.end());
    const float last = lane.empty() ? 0.0f : lane.back().x;

    // The lane's dashes first, so that the buttons lie over them.
    for (std::size_t k = 1; k < lane.size(); ++k) BuildDashes(content, lane[k - 1], lane[k], static_cast<int>(k));
    for (std::size_t i = 0; i < locations.size(); ++i) {
        Menus::MapLocation mapLocation;
        // An empty location has no first button to hang a heading on, and front() must not be
        // called on its empty list. Its entry is still added to the map below, which keeps the
        // map's locations at the same indices as the catalogue's.
        if (!places[i].empty()) {
            // A heading over the location's first button.
            Engine::Text& title = UiKit::MakeLabel(content, "Location " + std::to_string(i + 1), "",
                                                   Style(56, LOCATION_COLOR, {640, 80}));
            title.alignment.horizontal = Engine::HorizontalAlign::Left;
            // The location's name serves as a locale key here, not as the words shown.
            title.GetEntity().Add<Localization::LocaleText>(Localization::LocaleString(locations[i].Name()));
            auto& titleRect = *title.GetEntity().Get<Engine::UiRect>();
            // With the pivot on its left edge and the text aligned left, the heading starts flush
            // with the left edge of the first button, whatever the length of the translation.
            titleRect.pivot = {0, 0.5f};
            titleRect.anchoredPosition = {places[i].front().x - BUTTON_SIZE * 0.5f, MAP_HEIGHT * 0.5f - 60};
        }
        for (std::size_t j = 0; j < places[i].size(); ++j)
            mapLocation.levels.push_back(&BuildButton(content, static_cast<int>(i), static_cast<int>(j), places[i][j]));
        map.locations.push_back(std::move(mapLocation));
    }
    contentRect.size = {last + 2 * EDGE_MARGIN, MAP_HEIGHT};

    // The content's x keeps the first button at least EDGE_MARGIN from the
    // left edge of a reference-wide screen and the last one from the right;
    // a lane shorter than the screen stands still in the middle.
    const float halfWidth = Engine::UiCanvas::REFERENCE_SIZE.x * 0.5f;
    float high = -halfWidth + EDGE_MARGIN;
    float low = halfWidth - EDGE_MARGIN - last;
    // With a half width of 500 and a margin of 200, say, high is -300. A lane 1000 long gives a
    // low of -700, so the content can move by 400. A lane 400 long gives -100, which is above
    // high, so both become -200 and the buttons run from -200 to 200, centred.
    if (low > high) low = high = (low + high) * 0.5f;
    // The two limits are handed over as rects without size, of which the position is what counts.
    // At the minimum the strip is furthest left and shows the last levels; at the maximum it shows
    // the first.
    Entity& minPoint = viewport.CreateChild("MinPoint");
    UiKit::Place(minPoint, {0.5f, 0.5f}, {low, 0}, {0, 0});
    Entity& maxPoint = viewport.CreateChild("MaxPoint");
    UiKit::Place(maxPoint, {0.5f, 0.5f}, {high, 0}, {0, 0});

    auto& scrolling = viewport.Add<Menus::MapScrolling>();
    // What scrolls is the content's rect, while the component itself sits on the viewport, beside
    // the map that points to it.
    scrolling.mapScroll = &contentRect;
    scrolling.minPoint = minPoint.Get<Engine::UiRect>();
    scrolling.maxPoint = maxPoint.Get<Engine::UiRect>();
    scrolling.scrollSpeed = SCROLL_SPEED;
    scrolling.inertialFactor = INERTIAL_FACTOR;
    map.mapScroll = &scrolling;
    return map;
}

}  // namespace Orvik::Scenes
