/*
 * Chooses a side for each active tile banner, then a side and a lift for the ship's banner, by
 * comparing how much screen area each place would have covered or cut off. The tile banners and
 * their boxes sit in two lists that share an index, and each choice is written back to its box at
 * once. The ship comes last because it is measured against the boxes the tiles ended with, and the
 * tiles do not take it into account.
 */
#include "Game/BannerLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Game/Drakkar.h"
#include "Game/DrakkarMoveable.h"
#include "Game/DrakkarPowerUI.h"
#include "Game/GameBehaviour.h"
#include "Game/PointyHexMap.h"
#include "Game/RotatedBanner.h"
#include "Game/TileContent.h"
#include "Game/Visual/TilePresenter.h"
#include "engine/Camera.h"
#include "engine/CameraView.h"
#include "engine/Services.h"

namespace Orvik::Game {

namespace {

// Shared area of two boxes, 0 when they only touch. Both sides are tested because two negative
// extents would multiply to a positive area.
float Overlap(const Engine::Box2& a, const Engine::Box2& b) {
    const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

// How much of `box` the other banners' boxes (all but `self`) and the outside
// of `area` take: 0 for a place where it is clear.
float Crowding(const Engine::Box2& box, const std::vector<Engine::Box2>& others, std::size_t self,
               const Engine::Box2& area) {
    // Starts with the part outside the area: a 10 by 4 box with 30 of its 40 inside starts at 10.
    // A spot under two other boxes counts twice.
    float crowded = std::max(0.0f, box.Width() * box.Height() - Overlap(box, area));
    for (std::size_t j = 0; j < others.size(); ++j)
        if (j != self) crowded += Overlap(box, others[j]);
    return crowded;
}

// Null when there is no ship, no power component, no banner or an inactive one; the caller then
// leaves the ship out.
RotatedBanner* ShipBanner(const GameBehaviour& driver) {
    const Drakkar* ship = driver.DrakkarMoveable().Ship();
    const DrakkarPowerUI* power = ship ? ship->GetEntity().Get<DrakkarPowerUI>() : nullptr;
    RotatedBanner* banner = power ? power->banner : nullptr;
    return banner && banner->GetEntity().ActiveInHierarchy() ? banner : nullptr;
}

}  // namespace

void BannerLayout::OnLateFrame() {
    GameBehaviour* driver = Services().Find<GameBehaviour>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!driver || !driver->LevelReady() || !camera) return;
    const Engine::CameraView view = camera->View();
    const Engine::Vec2i screen{static_cast<int>(std::lround(view.ScreenSize().x)),
                               static_cast<int>(std::lround(view.ScreenSize().y))};
    const Engine::Box2 area = viewArea ? viewArea(screen) : Engine::Box2{{0, 0}, view.ScreenSize()};

    std::vector<RotatedBanner*> banners;
    for (const auto& entry : driver->HexMap().Tiles())
        if (RotatedBanner* banner = entry.tile->Content().Banner(); banner && banner->GetEntity().ActiveInHierarchy())
            banners.push_back(banner);
    std::vector<Engine::Box2> boxes;
    for (RotatedBanner* banner : banners) {
        banner->FaceCamera();
        boxes.push_back(banner->ScreenBounds(view, banner->Mirrored(), 0.0f));
    }

    // Each tile's banner in turn takes the less crowded side; twice over, so
    // a banner sees where its neighbours went. A tie keeps the side it has,
    // but a clear right side always wins.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < banners.size(); ++i) {
            RotatedBanner& banner = *banners[i];
            const Engine::Box2 right = banner.ScreenBounds(view, false, 0.0f);
            const Engine::Box2 left = banner.ScreenBounds(view, true, 0.0f);
            const float onRight = Crowding(right, boxes, i, area);
            const float onLeft = Crowding(left, boxes, i, area);
            // With 12 on both sides a mirrored banner stays left; with 12 right and 5 left it goes
            // left; with 0 right it goes right whatever the left has.
            const bool mirror = onRight > 0 && (onLeft < onRight || (onLeft == onRight && banner.Mirrored()));
            banner.SetMirrored(mirror);
            // Stored at once, so the banners after it in the same pass already measure against the
            // new place.
            boxes[i] = mirror ? left : right;
        }

    RotatedBanner* ship = ShipBanner(*driver);
    if (!ship) return;
    ship->SetLift(0.0f);
    ship->FaceCamera();
    const float step = ship->WorldHeight() * LIFT_STEP_SHARE;
    // One past the last index matches no box, so no tile banner is skipped.
    const std::size_t none = boxes.size();
    bool bestMirrored = ship->Mirrored();
    // Crowding is never below 0, so -1 marks that nothing has been measured yet.
    float bestLift = 0.0f, least = -1.0f;
    // At most eight places: lifts of 0, 1.1, 2.2 and 3.3 heights, the present side first at each.
    // Only a strictly smaller crowding replaces the best, so a tie keeps the lower lift, then the
    // present side.
    for (int k = 0; k <= MAX_LIFT_STEPS && least != 0.0f; ++k)
        for (bool mirrored : {ship->Mirrored(), !ship->Mirrored()}) {
            const float lift = step * static_cast<float>(k);
            const float crowded = Crowding(ship->ScreenBounds(view, mirrored, lift), boxes, none, area);
            if (least < 0 || crowded < least) {
                least = crowded;
                bestMirrored = mirrored;
                bestLift = lift;
            }
            // Leaves only the inner loop; the outer condition then ends the search.
            if (least == 0.0f) break;
        }
    ship->SetMirrored(bestMirrored);
    ship->SetLift(bestLift);
    ship->FaceCamera();
}

}  // namespace Orvik::Game
