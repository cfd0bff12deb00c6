#include "Game/UI/TurnsCounterUI.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Game/GameBehaviour.h"
#include "Game/TurnsCounter.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Localization/LocaleText.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"
#include "engine/UiTween.h"

namespace Orvik::Game {

float TurnsCounterUI::HighFill(int value, const Levels::GeneralLevelData& general) {
    const float range = static_cast<float>(general.highTurnCount) + 1.0f;
    return 1.0f - std::clamp(static_cast<float>(value) / range, 0.0f, 1.0f);
}

float TurnsCounterUI::MidFill(int value, const Levels::GeneralLevelData& general) {
    // In 64 bits: thresholds far apart (a level file's, unchecked) must not overflow.
    const std::int64_t high = general.highTurnCount;
    const std::int64_t range = std::int64_t{general.normalTurnCount} - high;
    // No two-star range: the bar is whole while three stars are still in
    // reach and gone once they are not (the formula below would divide by 0).
    if (range <= 0) return value <= high ? 1.0f : 0.0f;
    const float spent = static_cast<float>(value - high - 1) / static_cast<float>(range);
    return 1.0f - std::clamp(spent, 0.0f, 1.0f);
}

int TurnsCounterUI::PanelFor(int value, const Levels::GeneralLevelData& general) {
    if (value <= general.highTurnCount) return 0;
    if (value > general.normalTurnCount) return 2;
    return 1;
}

void TurnsCounterUI::OnBegin() {
    if (!turnsText || !levelText || !highBar || !midBar || starPanelsImage.size() < PANEL_COUNT ||
        starPanels.size() < PANEL_COUNT)
        throw std::logic_error("The turn counter is missing a part of the heads-up display");
    for (int i = 0; i < PANEL_COUNT; ++i)
        if (!starPanelsImage[static_cast<std::size_t>(i)] || !starPanels[static_cast<std::size_t>(i)])
            throw std::logic_error("The turn counter is missing a star panel");

    GameBehaviour* driver = Services().Find<GameBehaviour>();
    if (!driver) throw std::logic_error("The turn counter needs the level driver");
    levelText->text = std::to_string(Global::LevelsManager::LocalToGlobal(driver->LevelData().locate));
    ShowLocation(driver->LevelData().locate.locationNumber);
    if (!driver->HasTurnsCounter()) {
        // The level could not be set up (the driver's failure is logged):
        // nothing is counted, and the bars and panels stay as built.
        Engine::Log::Warning("[TurnsCounterUI] The level has no turn counter; no turns are shown");
        return;
    }
    // The thresholds of the level being played: the catalogue entry's, or the
    // scene's test level when the selected level has none.
    generalData = driver->CurrentLevel().data.general;
    Game::TurnsCounter& counter = driver->TurnsCounter();
    turnsChanged = counter.OnValueChanged.SubscribeScoped([this](int value) { TurnsValueChanged(value); });
    ShowAtOnce(counter.Value());
}

void TurnsCounterUI::ShowLocation(int locationNumber) {
    if (!locationText) return;
    const auto& locations = Global::Main::Of(Services()).LevelsManager().Config().Locations();
    const bool known = locationNumber >= 0 && static_cast<std::size_t>(locationNumber) < locations.size();
    // The key first: the text shows it as it is switched on.
    if (known)
        locationText->SetTextLocale(
            Localization::LocaleString(locations[static_cast<std::size_t>(locationNumber)].Name()));
    locationText->GetEntity().SetActive(known);
}

// The starting count is in place before the first picture: no drain and no
// bounce from the panel the template lit.
void TurnsCounterUI::ShowAtOnce(int value) {
    TurnsValueChanged(value);
    bars.Kill();
    highBar->SetFillAmount(HighFill(value, generalData));
    midBar->SetFillAmount(MidFill(value, generalData));
    for (int i = 0; i < PANEL_COUNT; ++i) {
        const auto index = static_cast<std::size_t>(i);
        panelTweens[index].Kill();
        starPanels[index]->GetTransform().SetLocalScale(Engine::Vec3::One() *
                                                        (i == starPanelIndex ? HIGHLIGHT_SCALE : 1.0f));
    }
}

void TurnsCounterUI::TurnsValueChanged(int value) {
    turnsText->text = std::to_string(value);
    const float highFill = HighFill(value, generalData);
    const float midFill = MidFill(value, generalData);

    // One drain at a time: a turn that comes while the bars still move takes
    // over from where they are, so an older, slower sequence never lands last
    // with a stale value.
    bars.Kill();
    Engine::Tween high = Engine::Tweens::FillTo(*highBar, highFill, barAnimationTime).Easing(Engine::Ease::Linear);
    Engine::Tween mid = Engine::Tweens::FillTo(*midBar, midFill, barAnimationTime).Easing(Engine::Ease::Linear);
    Engine::TweenSequence sequence = Engine::Tweens::NewSequence();
    // As turns grow the high bar empties before the middle one; on the way
    // back the middle one refills first.
    if (value > generalData.highTurnCount) sequence.Then(high).Then(mid);
    else sequence.Then(mid).Then(high);
    sequence.Easing(Engine::Ease::InOutCubic);
    sequence.BindTo(GetEntity().Lifetime());
    bars = sequence;

    const int panel = PanelFor(value, generalData);
    if (panel == starPanelIndex) return;
    const auto scale = [this](int index, const std::string& sprite, float to) {
        const auto i = static_cast<std::size_t>(index);
        starPanelsImage[i]->sprite = sprite;
        panelTweens[i].Kill();
        panelTweens[i] = Engine::Tweens::ScaleTo(starPanels[i]->GetTransform(), to, Engine::Time::Decorative(panelAnimationTime))
                             .Easing(Engine::Ease::OutBounce);
    };
    scale(panel, highlightPanel, HIGHLIGHT_SCALE);
    scale(starPanelIndex, normalPanel, 1.0f);
    starPanelIndex = panel;
}

}  // namespace Orvik::Game
