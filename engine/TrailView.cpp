/*
 * Records an entity's path as timed samples and turns them into coloured ribbon points. Samples
 * are appended in time order, so expired ones sit at the front. OnLateFrame drops those and then
 * records, while AppendRibbon only reads.
 */
#include "engine/TrailView.h"

#include <stdexcept>
#include <string>

#include "engine/RenderList.h"
#include "engine/Time.h"

namespace Engine {

void TrailView::SetTimeToLive(float seconds) {
    if (!(seconds > 0))
        throw std::invalid_argument("TrailView::SetTimeToLive: " + std::to_string(seconds) +
                                    " is not a positive time");
    timeToLive_ = seconds;
}

void TrailView::OnEnable() {
    RenderView::OnEnable();
    samples_.clear();
    // Gives the trail a starting point before the first late frame.
    if (recording_) Record();
}

void TrailView::OnDisable() {
    RenderView::OnDisable();
    samples_.clear();
}

void TrailView::OnLateFrame() {
    float now = Engine::Time::Elapsed();
    std::size_t old = 0;
    while (old < samples_.size() && now - samples_[old].time > timeToLive_) ++old;
    // Runs before the recording check, so a stopped trail still ages away.
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(old));
    if (!recording_) return;
    Vec3 here = GetTransform().WorldPosition();
    if (samples_.empty() || Vec3::Distance(here, samples_.back().position) >= sampleSpacing_) Record();
}

void TrailView::Record() { samples_.push_back({GetTransform().WorldPosition(), Engine::Time::Elapsed()}); }

void TrailView::AppendRibbon(std::vector<RibbonPoint>& out, float now) const {
    auto point = [&](Vec3 position, float age) {
        // With a life of 2 s, a point 0.5 s old gets t = 0.25, a quarter of the way to the end
        // colour.
        float t = Clamp01(age / timeToLive_);
        out.push_back({position, Color::Lerp(StartColor(), EndColor(), t), Width()});
    };
    // Filters again because `now` may be later than the last pruning.
    std::size_t first = 0;
    while (first < samples_.size() && now - samples_[first].time > timeToLive_) ++first;
    for (std::size_t i = first; i < samples_.size(); ++i) point(samples_[i].position, now - samples_[i].time);
    if (!recording_) return;
    // The head follows the entity between samples, so the trail never lags a
    // step behind the object it hangs from.
    Vec3 here = GetTransform().WorldPosition();
    // A head equal to the last sample would put two points in one place.
    if (first == samples_.size() || samples_.back().position != here) point(here, 0);
}

}  // namespace Engine
