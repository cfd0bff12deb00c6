#pragma once
// A sound source on an entity. It has a clip of its own (music, a loop) that
// Play, Pause and Stop control, and it fires one-shot effects that overlap
// each other and the clip (PlayOnce). Sound runs on real time: the time scale
// neither slows nor stops it.
//
// Its own clip:
//   Play   starts it from the beginning, or resumes it where Pause left it;
//          while it plays already, nothing changes (no restart, no stutter).
//   Pause  holds it where it is; Play resumes from there.
//   Stop   ends it (the next Play starts from the beginning) and silences
//          the one-shots as well.
//   A clip that does not loop ends by itself after its length; IsPlaying()
//   turns false then, and Play starts it again from the beginning.
// Play may be called before the player is switched on (from a builder or an
// OnCreate): the clip starts when it is. Switching the player off (disabling
// it or deactivating its entity) holds its clip and ends its one-shots;
// switching it on again resumes the clip if it was playing.
//
// Volumes are 0..1 (anything outside is clamped; not a number counts as 0).
// A one-shot sounds at its own volume times the player's volume.

#include <cstddef>
#include <vector>

#include "engine/AudioSystem.h"
#include "engine/Clip.h"
#include "engine/Component.h"

namespace Engine {

class AudioPlayer final : public Component {
public:
    AudioPlayer() = default;
    explicit AudioPlayer(ClipRef clip, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}
    ~AudioPlayer() override;

    // Fire and forget, overlapping whatever plays already. Ignored for a
    // null clip, and with a warning on a player that is switched off.
    void PlayOnce(ClipRef clip, float volume = 1);

    void Play();
    void Pause();
    void Stop();

    const ClipRef& GetClip() const { return clip_; }
    // A different clip ends the current one; Play starts the new one.
    void SetClip(ClipRef clip);
    bool Loop() const { return loop_; }
    // Takes effect at once on a clip that plays.
    void SetLoop(bool loop);
    float Volume() const { return volume_; }
    // Takes effect at once on everything the player sounds.
    void SetVolume(float volume);

    // Its own clip is heard now.
    bool IsPlaying() const;
    bool IsPaused() const { return state_ == State::Paused; }
    // One-shots of this player still sounding.
    std::size_t OneShotsPlaying() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        VoiceHandle voice;
        float volume;  // its own, before the player's volume
    };

    void StartClip();
    void StopClip();
    void StopOneShots();
    void DropEndedOneShots();

    ClipRef clip_;
    bool loop_ = false;
    float volume_ = 1;
    State state_ = State::Stopped;
    VoiceHandle voice_;  // its own clip's, while it has one
    std::vector<OneShot> oneShots_;
    AudioSystem* audio_ = nullptr;  // from OnCreate on
};

}  // namespace Engine
