/*
 * Assembles the application root that outlives scene changes, plus the notice shown when progress
 * cannot be saved. Build fills the root's scene table first, then hangs the audio players under
 * the same root and hands the finished manager to Main. The notice comes last, on a canvas of its
 * own, and starts hidden. The parts are joined by plain pointers, which hold because both ends
 * live in one tree.
 */
#include "Scenes/MainTemplate.h"

#include "Global/AudioManager.h"
#include "Global/Main.h"
#include "Global/SaveFailureNotice.h"
#include "Global/SceneName.h"
#include "Localization/LocaleString.h"
#include "Localization/LocaleText.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/LevelScene.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/SoundLibrary.h"
#include "Scenes/UiKit.h"
#include "engine/AudioPlayer.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

// Over every scene's canvases, in the lower middle of the screen, clear of
// the title, the heads-up bars and the main buttons; nothing of it takes a tap.
void BuildSaveFailureNotice(Engine::Entity& root) {
    constexpr Engine::Vec2 SIZE{1000, 230};
    // With the panel 230 high it spans 560 to 790 from the bottom, above the main menu's Play
    // button, which ends at 300 + 170 = 470.
    constexpr float FROM_BOTTOM = 560;
    Art::RegisterSprites();
    Engine::Entity& canvasEntity = root.CreateChild("NoticeCanvas");
    auto& canvas = canvasEntity.Add<Engine::UiCanvas>();
    canvas.space = Engine::UiCanvas::Space::Screen;
    canvas.order = MainTemplate::NOTICE_CANVAS_ORDER;
    canvasEntity.Add<Engine::UiRect>().Fill();

    Engine::Entity& panel = canvasEntity.CreateChild(MainTemplate::SAVE_NOTICE_NAME);
    UiKit::Place(panel, {0.5f, 0}, {0, FROM_BOTTOM}, SIZE);
    auto& backing = panel.Add<Engine::Image>();
    backing.sprite = Sprites::WINDOW_INSET;
    backing.color = Engine::Color{0.16f, 0.17f, 0.22f, 0.92f};
    backing.raycastTarget = false;
    UiKit::LabelStyle style;
    style.size = 44;
    style.color = Engine::Color::White();
    style.box = SIZE;
    // Left empty here because LocaleText supplies the words for its key in the current language.
    Engine::Text& text = UiKit::MakeLabel(panel, "Text", "", style);
    text.GetEntity().Add<Localization::LocaleText>(Localization::LocaleString("notice_cannot_save"));
    panel.SetActive(false);

    // Sits on the canvas, not on the panel, because the panel is switched off while the canvas
    // stays active.
    auto& notice = canvasEntity.Add<Global::SaveFailureNotice>();
    notice.panel = &panel;
}

}  // namespace

void MainTemplate::Build(Engine::Entity& root) {
    // Created first, so that its start-up runs before any other hook of the tree.
    auto& main = root.Add<Global::Main>();
    main.ignoreEvents = false;
    // A reference, so the entries below land in Main's own table and not in a copy.
    Global::SceneTransfer& transfer = main.sceneTransfer;
    transfer.scenes.Set(Global::SceneName::MainMenu, MainMenuScene::NAME);
    transfer.scenes.Set(Global::SceneName::Game, LevelScene::NAME);
    transfer.defaultScene = Global::SceneName::MainMenu;
    transfer.loaderScene = LoaderScene::NAME;

    const SoundLibrary& sounds = SoundLibrary::Shared();
    Engine::Entity& audio = root.CreateChild("Audio");
    auto& audioManager = audio.Add<Global::AudioManager>();
    audioManager.soundSource = &audio.CreateChild("Sound").Add<Engine::AudioPlayer>();
    auto& music = audio.CreateChild("Music").Add<Engine::AudioPlayer>();
    // Only the music player is set to loop; the sound player keeps its default.
    music.SetLoop(true);
    audioManager.musicSource = &music;
    audioManager.musicClip = sounds.Get(SoundLibrary::MUSIC);
    audioManager.clickClip = sounds.Get(SoundLibrary::CLICK);
    main.audioManager = &audioManager;

    BuildSaveFailureNotice(root);
}

}  // namespace Orvik::Scenes
