/*
 * Passes voice calls to the current platform's sound device, which is looked up on each call and
 * never stored. Start stamps each handle with the current generation, and the other calls go
 * through DeviceOf, which compares that stamp before reaching the device.
 */
#include "engine/AudioSystem.h"

#include "engine/Platform.h"
#include "engine/Runtime.h"

namespace Engine {

AudioDevice* AudioSystem::Device() const {
    Platform* platform = runtime_.GetPlatform();
    return platform ? platform->Audio() : nullptr;
}

AudioDevice* AudioSystem::DeviceOf(VoiceHandle voice) const {
    // After PlatformChanged moves the generation from 1 to 2, a handle stamped 1 gets null, even
    // if the new device uses the same id.
    return voice && voice.generation == generation_ ? Device() : nullptr;
}

VoiceHandle AudioSystem::Start(const VoiceStart& voice) {
    AudioDevice* device = Device();
    if (!device || !voice.clip) return {};
    VoiceId id = device->Start(voice);
    return id ? VoiceHandle{generation_, id} : VoiceHandle{};
}

void AudioSystem::Pause(VoiceHandle voice) {
    if (AudioDevice* device = DeviceOf(voice)) device->Pause(voice.id);
}

void AudioSystem::Resume(VoiceHandle voice) {
    if (AudioDevice* device = DeviceOf(voice)) device->Resume(voice.id);
}

void AudioSystem::Stop(VoiceHandle voice) {
    if (AudioDevice* device = DeviceOf(voice)) device->Stop(voice.id);
}

void AudioSystem::SetVolume(VoiceHandle voice, float volume) {
    if (AudioDevice* device = DeviceOf(voice)) device->SetVolume(voice.id, volume);
}

void AudioSystem::SetLoop(VoiceHandle voice, bool loop) {
    if (AudioDevice* device = DeviceOf(voice)) device->SetLoop(voice.id, loop);
}

VoiceState AudioSystem::State(VoiceHandle voice) const {
    AudioDevice* device = DeviceOf(voice);
    // Ended makes AudioPlayer start a fresh voice instead of resuming a lost one.
    return device ? device->State(voice.id) : VoiceState::Ended;
}

}  // namespace Engine
