/*
 * While enabled, runs a routine that stores one rate per frame in a ring of samples and rewrites
 * the text whenever the ring wraps. OnEnable starts it only if the entity has a text, and
 * OnDisable stops it. The routine holds a raw text pointer, so it checks the entity's lifetime
 * before every pass.
 */
#include "Game/UI/FPSCounterUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/Time.h"
#include "engine/Ui.h"

namespace Orvik::Game {

std::vector<std::string> FPSCounterUI::PrecomputeStringValues(int n) {
    std::vector<std::string> strings;
    // A negative n would turn into a huge size in the cast, so it is raised to 0 first.
    strings.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) strings.push_back(std::to_string(i));
    return strings;
}

float FPSCounterUI::CalcualteAverage(const std::vector<float>& array) {
    if (array.empty()) return 0.0f;
    float sum = 0.0f;
    for (float value : array) sum += value;
    return sum / static_cast<float>(array.size());
}

void FPSCounterUI::OnEnable() {
    Engine::Text* text = Get<Engine::Text>();
    if (!text) return;
    countRoutine = StartRoutine(Count(text, GetEntity().Lifetime()));
}

void FPSCounterUI::OnDisable() {
    if (IsRoutineRunning(countRoutine)) StopRoutine(countRoutine);
    countRoutine = {};
}

Engine::Routine FPSCounterUI::Count(Engine::Text* text, std::weak_ptr<const void> textLife) {
    // The table stops one short of its argument, so the extra 1 makes index 99 valid.
    const std::vector<std::string> strings = PrecomputeStringValues(MAX_SHOWN + 1);
    int counter = 0;
    // The zeros make the first pass show "0", before any frame has been measured.
    std::vector<float> samples(UPDATE_FREQUENCY, 0.0f);
    while (!textLife.expired()) {
        if (counter == 0) {
            // Clamped before it becomes an index, so a huge mean (a frame of
            // no time at all counts as infinitely fast) never reads past the
            // table; the cast then truncates.
            const float mean = CalcualteAverage(samples);
            // NaN is handled apart because clamping would let it through, and converting it to an
            // integer is undefined. A mean of 59.8 shows "59".
            const float clamped = std::isnan(mean) ? 0.0f : std::clamp(mean, 0.0f, static_cast<float>(MAX_SHOWN));
            text->text = strings[static_cast<std::size_t>(clamped)];
        }
        const float frame = Engine::Time::UnscaledDelta();
        samples[static_cast<std::size_t>(counter)] = frame > 0.0f ? 1.0f / frame : std::numeric_limits<float>::infinity();
        counter = (counter + 1) % UPDATE_FREQUENCY;
        co_await Engine::NextFrame();
    }
}

}  // namespace Orvik::Game
