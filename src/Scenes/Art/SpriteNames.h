#pragma once
// The names of the game's 2D art in the sprite registry: what UI images and
// banners put in Image::sprite. Every name here is drawn by code (SpriteArt.h)
// for the 1080 x 1920 reference screen: icons 128 px, buttons 180 px. Sprites
// carry their soft shadow inside their own margin, so a button's picture is a
// little larger than the disc it shows.

namespace Orvik::Scenes::Sprites {

// Buttons: a disc and a rounded rectangle (9-slice, any width) in the two
// button colours. Icons and texts sit on their face (see UiStyle).
inline constexpr const char* BUTTON_ROUND_PRIMARY = "Ui/ButtonRoundPrimary";
inline constexpr const char* BUTTON_ROUND_SECONDARY = "Ui/ButtonRoundSecondary";
inline constexpr const char* BUTTON_RECT_PRIMARY = "Ui/ButtonRectPrimary";
inline constexpr const char* BUTTON_RECT_SECONDARY = "Ui/ButtonRectSecondary";
// The box of an on/off toggle; ICON_CHECK is its tick.
inline constexpr const char* TOGGLE_BOX = "Ui/ToggleBox";

// White icons with a soft shadow, for buttons of any colour.
inline constexpr const char* ICON_PLAY = "Ui/IconPlay";
inline constexpr const char* ICON_FAST_FORWARD = "Ui/IconFastForward";
inline constexpr const char* ICON_PAUSE = "Ui/IconPause";
inline constexpr const char* ICON_RESTART = "Ui/IconRestart";
inline constexpr const char* ICON_INFO = "Ui/IconInfo";
inline constexpr const char* ICON_INFO_OFF = "Ui/IconInfoOff";
inline constexpr const char* ICON_UNDO = "Ui/IconUndo";
inline constexpr const char* ICON_HINT = "Ui/IconHint";
inline constexpr const char* ICON_HOME = "Ui/IconHome";
inline constexpr const char* ICON_NEXT = "Ui/IconNext";
inline constexpr const char* ICON_BACK = "Ui/IconBack";
inline constexpr const char* ICON_CLOSE = "Ui/IconClose";
inline constexpr const char* ICON_SETTINGS = "Ui/IconSettings";
inline constexpr const char* ICON_MUSIC = "Ui/IconMusic";
inline constexpr const char* ICON_MUSIC_OFF = "Ui/IconMusicOff";
inline constexpr const char* ICON_SOUND = "Ui/IconSound";
inline constexpr const char* ICON_SOUND_OFF = "Ui/IconSoundOff";
inline constexpr const char* ICON_LANGUAGE = "Ui/IconLanguage";
inline constexpr const char* ICON_TEXT_SIZE = "Ui/IconTextSize";
inline constexpr const char* ICON_MOTION = "Ui/IconMotion";
inline constexpr const char* ICON_LOCK = "Ui/IconLock";
inline constexpr const char* ICON_CHECK = "Ui/IconCheck";
// A red slash to lay over any icon: "switched off".
inline constexpr const char* ICON_CROSS_OUT = "Ui/IconCrossOut";

// Stars: earned (gold) and not earned (an empty socket).
inline constexpr const char* STAR_FULL = "Ui/StarFull";
inline constexpr const char* STAR_EMPTY = "Ui/StarEmpty";

// The world banner over a tile: its plate (9-slice) and its badges, one per
// content kind and one for the sailing ship's power.
inline constexpr const char* BANNER_BACKGROUND = "Banner/Background";
inline constexpr const char* BANNER_TOWER = "Banner/Tower";
inline constexpr const char* BANNER_SHIPYARD = "Banner/Shipyard";
inline constexpr const char* BANNER_CASTLE = "Banner/Castle";
inline constexpr const char* BANNER_DRAKKAR = "Banner/Drakkar";
inline constexpr const char* BANNER_POWER = "Banner/Power";

// The heads-up display: the bars' backing strip (9-slice), the star panels
// (9-slice; the one the present turn count earns is highlighted) and the
// turn bars (9-slice frame, and a light fill to tint).
inline constexpr const char* HUD_BAR = "Hud/Bar";
inline constexpr const char* STAR_PANEL = "Hud/StarPanel";
inline constexpr const char* STAR_PANEL_HIGHLIGHT = "Hud/StarPanelHighlight";
inline constexpr const char* BAR_FRAME = "Hud/BarFrame";
inline constexpr const char* BAR_FILL = "Hud/BarFill";
// The ring a hint lays over the tile to turn next.
inline constexpr const char* HINT_RING = "Hud/HintRing";
// The disc behind the countdown's figures.
inline constexpr const char* COUNTDOWN_BACKING = "Hud/CountdownBacking";

// Windows: parchment in a wooden frame (9-slice), a wooden title plaque
// (9-slice), a lighter inset for rows inside a window (9-slice) and the
// pennants over the level-end banner.
inline constexpr const char* WINDOW_PANEL = "Window/Panel";
inline constexpr const char* WINDOW_TITLE = "Window/Title";
inline constexpr const char* WINDOW_INSET = "Window/Inset";
inline constexpr const char* END_FLAGS = "Window/EndFlags";

// The level map's buttons: round shields with a plate for the number.
inline constexpr const char* MAP_LEVEL = "Map/Level";
inline constexpr const char* MAP_LEVEL_SELECTED = "Map/LevelSelected";
inline constexpr const char* MAP_LEVEL_LOCKED = "Map/LevelLocked";

inline constexpr const char* STUDIO_LOGO = "Menu/StudioLogo";

// Building blocks of the tutorial pictures: a pointing hand (its fingertip
// at the TUTOR_HAND_TIP fractions of its sprite, a pivot to press it by), hex
// tiles seen from above (pointy-top) with their channels, with or without the
// ship's route drawn on them, and a curved "turn" arrow.
inline constexpr const char* TUTOR_HAND = "Tutor/Hand";
inline constexpr const char* TUTOR_HEX_STRAIGHT = "Tutor/HexStraight";
inline constexpr const char* TUTOR_HEX_STRAIGHT_ROUTED = "Tutor/HexStraightRouted";
inline constexpr const char* TUTOR_HEX_TRIPLE_UP = "Tutor/HexTripleUp";
inline constexpr const char* TUTOR_HEX_TRIPLE_DOWN = "Tutor/HexTripleDown";
inline constexpr const char* TUTOR_ARROW_TURN = "Tutor/ArrowTurn";
inline constexpr float TUTOR_HAND_TIP_X = 65.0f / 160.0f;
inline constexpr float TUTOR_HAND_TIP_Y = 154.0f / 160.0f;

// The main menu's title art: the longship on the board's hex sea at the
// title's left, the castle on its island at its right.
inline constexpr const char* TITLE_SHIP = "Menu/TitleShip";
inline constexpr const char* TITLE_CASTLE = "Menu/TitleCastle";
// The level map's scenery, location by location (MapScenery): pieces that
// stand on the horizon, float on the sea or hang in the sky.
inline constexpr const char* SCENERY_FJORD_MOUNTAINS = "Map/FjordMountains";
inline constexpr const char* SCENERY_ISLET = "Map/Islet";
inline constexpr const char* SCENERY_STORM_CLOUD = "Map/StormCloud";
inline constexpr const char* SCENERY_NORTH_MOUNTAINS = "Map/NorthMountains";
inline constexpr const char* SCENERY_ICE_FLOE = "Map/IceFloe";
inline constexpr const char* SCENERY_AURORA = "Map/Aurora";
// A white ramp, clear to whole from left to right: one location's sky and sea
// fading into the next one's.
inline constexpr const char* SCENERY_FADE = "Map/Fade";
// A soft white flake of the frozen north's snowfall in its levels.
inline constexpr const char* SNOWFLAKE = "Level/Snowflake";

}  // namespace Orvik::Scenes::Sprites
