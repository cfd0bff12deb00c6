/*
 * Puts the Main component on the root, fills its scene table, then builds an Audio child with one
 * player for sounds and a looping one for music. The parts are joined by plain pointers: the
 * manager points at its two players, and Main points at the manager. Build itself starts no
 * playback; it only hands the clips over.
 */
#include "Scenes/MainTemplate.h"

#include "Global/AudioManager.h"
#include "Global/Main.h"
#include "Global/SceneName.h"
#include "Scenes/LevelScene.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/SoundLibrary.h"
#include "engine/AudioPlayer.h"

namespace Orvik::Scenes {

void MainTemplate::Build(Engine::Entity& root) {
    // Created first, so that its start-up runs before any other hook of the tree.
    auto& main = root.Add<Global::Main>();
    main.ignoreEvents = false;
    Global::SceneTransfer& transfer = main.sceneTransfer;
    transfer.scenes.Set(Global::SceneName::MainMenu, MainMenuScene::NAME);
    transfer.scenes.Set(Global::SceneName::Game, LevelScene::NAME);
    transfer.defaultScene = Global::SceneName::MainMenu;
    transfer.loaderScene = LoaderScene::NAME;

    const SoundLibrary& sounds = SoundLibrary::Shared();
    Engine::Entity& audio = root.CreateChild("Audio");
    auto& audioManager = audio.Add<Global::AudioManager>();
    // The manager keeps a bare pointer, so the player has to stay in this tree for as long as the
    // manager uses it.
    audioManager.soundSource = &audio.CreateChild("Sound").Add<Engine::AudioPlayer>();
    auto& music = audio.CreateChild("Music").Add<Engine::AudioPlayer>();
    music.SetLoop(true);
    audioManager.musicSource = &music;
    audioManager.musicClip = sounds.Get(SoundLibrary::MUSIC);
    audioManager.clickClip = sounds.Get(SoundLibrary::CLICK);
    main.audioManager = &audioManager;
}

}  // namespace Orvik::Scenes
