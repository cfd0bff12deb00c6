/*
 * Keeps what the game asked of the clip (state_) apart from what the device is doing with it
 * (voice_). Play, Pause and Stop set the state, and the enable and disable hooks bring the voice
 * in line with it. One-shots have no such state: they are held only to be stopped or to follow the
 * player's volume. audio_ is null until OnCreate, so methods that may run earlier test it, while
 * the hooks after it do not.
 */
#include "engine/AudioPlayer.h"

#include <algorithm>

#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
// A comparison with not a number is false, so it lands on 0 along with the negatives.
float SaneVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }
}  // namespace

AudioPlayer::~AudioPlayer() {
    // Freed without its hooks (the last resort at shutdown): leave no voice behind.
    if (audio_) {
        StopClip();
        StopOneShots();
    }
}

void AudioPlayer::OnCreate() { audio_ = &GetEntity().GetScene().GetRuntime().Audio(); }

void AudioPlayer::OnEnable() {
    // A clip the game paused or stopped while the player was off stays silent.
    if (state_ != State::Playing) return;
    if (audio_->State(voice_) == VoiceState::Paused)
        audio_->Resume(voice_);
    else
        StartClip();
}

void AudioPlayer::OnDisable() {
    // state_ is left at Playing, which is how OnEnable knows to resume.
    if (audio_->State(voice_) == VoiceState::Playing) audio_->Pause(voice_);
    StopOneShots();
}

void AudioPlayer::OnDestroy() {
    StopClip();
    StopOneShots();
}

void AudioPlayer::PlayOnce(ClipRef clip, float volume) {
    if (!clip) return;
    if (!IsSwitchedOn()) {
        Log::Warning("[Audio] \"" + GetEntity().Name() + "\" is switched off; \"" + clip->Name() + "\" is not played");
        return;
    }
    // Clears out finished effects before adding one, so a player that only fires one-shots does
    // not gather dead handles.
    DropEndedOneShots();
    // The effect's own volume is stored without the player's, so SetVolume can rescale it: 0.5 on
    // a player at 0.8 sounds at 0.4, and at 0.25 once the player goes to 0.5.
    float own = SaneVolume(volume);
    VoiceHandle voice = audio_->Start({GetEntity().Name(), std::move(clip), own * volume_, false, true});
    if (voice) oneShots_.push_back({voice, own});
}

void AudioPlayer::Play() {
    if (!clip_) return;
    // Set before the switched-on check, since OnEnable acts only on this state.
    state_ = State::Playing;
    if (!IsSwitchedOn()) return;  // OnEnable starts or resumes it
    switch (audio_->State(voice_)) {
        case VoiceState::Playing: return;
        case VoiceState::Paused: audio_->Resume(voice_); return;
        case VoiceState::Ended: StartClip(); return;
    }
}

void AudioPlayer::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    // While the player is off, OnDisable has already paused the voice and only the state changes.
    if (audio_ && audio_->State(voice_) == VoiceState::Playing) audio_->Pause(voice_);
}

void AudioPlayer::Stop() {
    state_ = State::Stopped;
    StopClip();
    StopOneShots();
}

void AudioPlayer::SetClip(ClipRef clip) {
    // Setting the same clip again leaves its playback undisturbed.
    if (clip == clip_) return;
    StopClip();
    state_ = State::Stopped;
    clip_ = std::move(clip);
}

void AudioPlayer::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    // Without a live voice the flag just waits for StartClip to pass it on.
    if (audio_ && audio_->State(voice_) != VoiceState::Ended) audio_->SetLoop(voice_, loop_);
}

void AudioPlayer::SetVolume(float volume) {
    volume = SaneVolume(volume);
    if (volume == volume_) return;
    volume_ = volume;
    if (!audio_) return;
    if (audio_->State(voice_) != VoiceState::Ended) audio_->SetVolume(voice_, volume_);
    DropEndedOneShots();
    for (const OneShot& shot : oneShots_) audio_->SetVolume(shot.voice, shot.volume * volume_);
}

bool AudioPlayer::IsPlaying() const {
    // Both are asked because state_ stays Playing after a clip has run out by itself.
    return state_ == State::Playing && audio_ && audio_->State(voice_) == VoiceState::Playing;
}

std::size_t AudioPlayer::OneShotsPlaying() const {
    if (!audio_) return 0;
    return static_cast<std::size_t>(std::count_if(oneShots_.begin(), oneShots_.end(), [this](const OneShot& shot) {
        return audio_->State(shot.voice) == VoiceState::Playing;
    }));
}

void AudioPlayer::StartClip() {
    // Overwriting voice_ while it still sounded would lose the only handle that can stop it.
    StopClip();
    voice_ = audio_->Start({GetEntity().Name(), clip_, volume_, loop_, false});
}

void AudioPlayer::StopClip() {
    if (audio_ && audio_->State(voice_) != VoiceState::Ended) audio_->Stop(voice_);
    voice_ = {};
}

void AudioPlayer::StopOneShots() {
    if (audio_)
        for (const OneShot& shot : oneShots_)
            if (audio_->State(shot.voice) != VoiceState::Ended) audio_->Stop(shot.voice);
    oneShots_.clear();
}

void AudioPlayer::DropEndedOneShots() {
    std::erase_if(oneShots_, [this](const OneShot& shot) { return audio_->State(shot.voice) == VoiceState::Ended; });
}

}  // namespace Engine
