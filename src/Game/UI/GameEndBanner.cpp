/*
 * Switches the banner's parts for a star count, then builds one sequence that reveals the earned
 * stars in turn. That sequence ends by clearing the animation flag and raising OnAnimationEnded.
 * The flags grow on a tween of their own, which the event does not wait for.
 */
#include "Game/UI/GameEndBanner.h"

#include <cstddef>

#include "Localization/LocaleText.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"

namespace Orvik::Game::UI {

void GameEndBanner::SetStars(int starsCount) {
    animation = true;
    // A screen opened again while its animation still runs starts afresh.
    flagsTween.Kill();
    sequence.Kill();
    if (flags) {
        // The pennants are bunting for a win; a defeat shows none.
        flags->GetEntity().SetActive(starsCount > 0);
        flags->SetLocalScale({0, 0, 0});
        flagsTween =
            Engine::Tweens::ScaleTo(*flags, 1.0f, Engine::Time::Decorative(FLAGS_TIME)).Easing(Engine::Ease::OutBounce).Unscaled();
    }
    if (starsRow) starsRow->SetActive(starsCount > 0);
    if (titleTextLocale) titleTextLocale->SetTextLocale(starsCount > 0 ? victoryLocaleText : defeatLocaleText);

    Engine::TweenSequence stepByStep = Engine::Tweens::NewSequence();
    // With no star earned this pause is the whole sequence, so OnAnimationEnded still comes, after
    // 0.25 s.
    stepByStep.ThenWait(START_PAUSE);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Engine::Entity& star = *stars[i];
        Engine::Transform& transform = star.GetTransform();
        // Stars are earned from the front of the list: a count of 2 keeps indices 0 and 1 and
        // switches off index 2.
        if (static_cast<int>(i) >= starsCount) {
            star.SetActive(false);
            continue;
        }
        star.SetActive(true);
        if (Engine::Time::ReducedMotion()) {
            // Each star appears in its place at the pace it would land, so the
            // stars still come one by one, but nothing flies, bounces or shakes.
            transform.SetLocalScale({0, 0, 0});
            // Three stars take 0.25 + 0.1 = 0.35 s each, fewer take 0.5 s each, as in the animated
            // branches.
            stepByStep.ThenCall([&transform] { transform.SetLocalScale({1, 1, 1}); })
                .ThenWait(starsCount == 3 ? FLY_TIME + SHAKE_TIME : POP_TIME);
        } else if (starsCount == 3) {
            const Engine::Vec3 place = transform.LocalPosition();
            // A star without an entry in starsOffset starts at its own place and only grows there.
            transform.SetLocalPosition(i < starsOffset.size() ? starsOffset[i] : place);
            transform.SetLocalScale({0, 0, 0});
            // The growth runs alongside the flight; the shake follows them and moves the whole
            // banner, not the star.
            stepByStep.Then(Engine::Tweens::LocalMoveTo(transform, place, FLY_TIME).Easing(Engine::Ease::Flash))
                .With(Engine::Tweens::ScaleTo(transform, 1.0f, FLY_TIME).Easing(Engine::Ease::OutBounce))
                .Then(Engine::Tweens::ShakePosition(GetTransform(), SHAKE_TIME,
                                                    {.strength = {1, 1, 1}, .vibrato = 10, .randomness = 90,
                                                     .fadeOut = true}));
        } else {
            transform.SetLocalScale({0, 0, 0});
            stepByStep.Then(Engine::Tweens::ScaleTo(transform, 1.0f, POP_TIME).Easing(Engine::Ease::OutBounce));
        }
    }
    stepByStep.ThenCall([this] {
        animation = false;
        OnAnimationEnded.Raise();
    });
    stepByStep.Unscaled();
    // The closing callback holds this, so the sequence must not outlive the entity.
    stepByStep.BindTo(GetEntity().Lifetime());
    sequence = stepByStep;
}

}  // namespace Orvik::Game::UI
