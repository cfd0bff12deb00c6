#pragma once
// A trail behind a moving object: it records its entity's world position as
// game time goes on and draws the recorded path as a ribbon from the entity
// back to where it was `TimeToLive()` seconds ago. The colour runs from the start
// colour at the entity to the end colour at the tail (fade it out with an end
// colour of alpha 0).
//
// It samples after everything of the frame has moved (OnLateFrame), adding a
// point once the entity has gone SampleSpacing() from the last one, and
// drops points older than its time. Game time drives it: at a time scale of 0
// the trail stands still, fast-forwarded it shortens with the game.
// Switched off, it forgets its points, so it never draws a streak from where
// it was hidden to where it shows again.

#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/RibbonView.h"

namespace Engine {

struct RibbonPoint;

class TrailView final : public RibbonView {
public:
    struct Sample {
        Vec3 position;  // world space
        float time;     // Time::Elapsed() when recorded
    };

    TrailView() : RibbonView(RenderViewKind::Trail, 0.2f, Color::White(), Color(1, 1, 1, 0)) {}

    // Seconds a point lives; must be positive (anything else is refused with
    // std::invalid_argument).
    float TimeToLive() const { return timeToLive_; }
    void SetTimeToLive(float seconds);
    float SampleSpacing() const { return sampleSpacing_; }
    void SetSampleSpacing(float distance) { sampleSpacing_ = distance; }

    // Not recording: no new points, and the head no longer follows the
    // entity; the old points still age away (a wake left behind).
    bool Recording() const { return recording_; }
    void SetRecording(bool recording) { recording_ = recording; }
    // Forgets every point (after a jump that should leave no streak).
    void Clear() { samples_.clear(); }

    // The recorded points, oldest first.
    std::span<const Sample> Samples() const { return samples_; }
    // The ribbon as it stands at game time `now`: the recorded points younger
    // than TimeToLive(), oldest first, then the entity's position when it has moved
    // off the last one, each with its colour and width. Appends to `out`.
    void AppendRibbon(std::vector<RibbonPoint>& out, float now) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Record();

    std::vector<Sample> samples_;
    float timeToLive_ = 1.0f;
    float sampleSpacing_ = 0.1f;
    bool recording_ = true;
};

}  // namespace Engine
