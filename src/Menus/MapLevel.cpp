/*
 * Shows one level of the map from two pieces of state, the level data and the selection flag.
 * SetUp and SetIsSelected each store their part and call UpdateView, which redraws the whole face
 * from both, so they may come in either order. Tap only raises the event with this button;
 * selecting or refusing is a separate call.
 */
#include "Menus/MapLevel.h"

#include <string>

#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

namespace Orvik::Menus {

void MapLevel::OnCreate() {
    if (auto* button = Get<Engine::Button>()) clickSubscription = button->Clicked.SubscribeScoped([this] { Tap(); });
}

void MapLevel::SetUp(const Global::LevelCoordination& located, const Global::CombinedLevelData& data) {
    coordination = located;
    levelData = data;
    UpdateView();
}

void MapLevel::SetIsSelected(bool value) {
    isSelected = value;
    UpdateView();
    // Stops a scaling still under way, so that two tweens never pull the same scale to different
    // sizes.
    scaleTween.Kill();
    scaleTween = Engine::Tweens::ScaleTo(GetTransform(), value ? SELECTED_SCALE : 1.0f, Engine::Time::Decorative(SELECT_DURATION))
                     .Easing(Engine::Ease::OutBounce);
}

void MapLevel::UpdateView() {
    const bool open = IsOpen();
    levelNumberText->SetEnabled(open);
    // Level numbers count from zero: number 0 reads "1".
    levelNumberText->text = std::to_string(coordination.levelNumber + 1);
    starsContainer->SetActive(open);
    // Locked wins over selected: a locked level that is selected still grows but keeps the closed
    // background.
    backgroundImage->sprite = !open ? closedBackground : isSelected ? selectedBackground : defaultBackground;
    if (lockIcon) lockIcon->SetEnabled(!open);
    if (open) {
        const std::int32_t stars = levelData.levelData->Stars();
        // With 2 stars, images 0 and 1 light up and image 2 goes dark.
        for (std::size_t k = 0; k < starsImages.size(); ++k)
            starsImages[k]->SetEnabled(static_cast<std::int32_t>(k) < stars);
        openInfoContainer->SetActive(false);
        if (bestText) {
            bestText->GetEntity().SetActive(stars > 0);
            bestText->text = bestCaption.Text() + ": " + std::to_string(levelData.levelData->Best());
            bestText->font = bestCaption.Font();
        }
        return;
    }
    if (bestText) bestText->GetEntity().SetActive(false);
    // A level without info, or one that does not open by stars, stays locked without a hint.
    if (levelData.levelInfo && levelData.levelInfo->NeedStarsToOpen()) {
        openInfoContainer->SetActive(true);
        openInfoText->text = StarsHint(Global::Main::Of(Services()).LevelsManager().StarsCollected(),
                                       levelData.levelInfo->StarsToOpen());
    } else {
        openInfoContainer->SetActive(false);
    }
}

void MapLevel::Tap() { OnTaped.Raise(*this); }

void MapLevel::Refuse() {
    // From where it stands at rest, so taps in quick succession do not
    // walk it away.
    refuseTween.Kill();
    GetTransform().SetLocalPosition({0, 0, 0});
    refuseTween = Engine::Tweens::ShakePosition(GetTransform(), Engine::Time::Decorative(REFUSE_TIME),
                                                {.strength = {14, 0, 0}, .vibrato = 24, .randomness = 0, .fadeOut = true});
}

std::string MapLevel::StarsHint(std::int32_t collected, std::int32_t needed) {
    return std::to_string(collected) + "/" + std::to_string(needed);
}

}  // namespace Orvik::Menus
