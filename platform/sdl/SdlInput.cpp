/*
 * Turns SDL events into per-frame engine input. Handle converts positions to pixels as each event
 * arrives, so the mapping has to be set before the events that rely on it. Pointer changes go to
 * the tracker, while key presses and wheel steps pile up here until Fill hands them all over and
 * starts the next frame empty.
 */
#include "platform/sdl/SdlInput.h"

#include <optional>

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace Engine::Sdl {

namespace {

// SDL's button number to ours; nothing for buttons the engine does not report.
std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
    if (sdlButton == SDL_BUTTON_LEFT) return MouseButton::Left;
    if (sdlButton == SDL_BUTTON_RIGHT) return MouseButton::Right;
    return std::nullopt;
}

// Matches keycodes, which follow the keyboard layout, not the physical key position. Both Enter
// keys give the same result.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_z: return Key::Z;
        case SDLK_F11: return Key::F11;
        default: return std::nullopt;
    }
}

// Each KMOD mask covers the left and right key, so either side sets the flag; lock keys are left
// out.
unsigned ModsOf(Uint16 mod) {
    unsigned mods = KEY_MOD_NONE;
    // The command key stands for Ctrl where the system has one.
    if (mod & (KMOD_CTRL | KMOD_GUI)) mods |= KEY_MOD_CTRL;
    if (mod & KMOD_ALT) mods |= KEY_MOD_ALT;
    if (mod & KMOD_SHIFT) mods |= KEY_MOD_SHIFT;
    return mods;
}

}  // namespace

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse, handled as the mouse
            Vec2 position = mapping_.FromNormalized(f.x, f.y);
            const PointerTracker::TouchKey key{f.touchId, f.fingerId};
            if (event.type == SDL_FINGERDOWN)
                pointers_.TouchDown(key, position);
            else if (event.type == SDL_FINGERUP)
                pointers_.TouchUp(key, position);
            else
                pointers_.TouchMove(key, position);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // made from a touch
            pointers_.MouseMove(mapping_.FromWindowPoint(static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y)));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID) return true;
            // The pointer moves before the button changes, so a press lands where the click
            // happened even if no motion event came first. Buttons without a mapping still move
            // it.
            pointers_.MouseMove(mapping_.FromWindowPoint(static_cast<float>(b.x), static_cast<float>(b.y)));
            if (auto button = ButtonOf(b.button))
                pointers_.SetMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN, mouseAsTouch_);
            return true;
        }
        case SDL_KEYDOWN: {
            // Auto-repeat presses are queued too, marked by the last field, in the order they
            // arrive.
            if (auto key = KeyOf(event.key.keysym.sym))
                keys_.push_back({*key, ModsOf(event.key.keysym.mod), event.key.repeat != 0});
            return true;
        }
        case SDL_KEYUP:
            return true;
        case SDL_MOUSEWHEEL: {
            Vec2 steps{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
            // A flipped wheel reports its values negated, so a y of -1 becomes 1 here.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = steps * -1.0f;
            // Events within a frame add up: steps of 1, 1 and -1 leave 1.
            wheel_ = wheel_ + steps;
            return true;
        }
        default:
            return false;
    }
}

// Touches only the pointers; keys and wheel steps already gathered still reach the next Fill.
void SdlInput::CancelAll() { pointers_.CancelAll(); }

void SdlInput::Fill(InputState& input) {
    input.mouseIsTouch = mouseAsTouch_;
    input.keys = std::move(keys_);
    // A moved-from vector has unspecified contents, so clearing it guarantees an empty queue.
    keys_.clear();
    input.wheel = wheel_;
    wheel_ = {};
    pointers_.Fill(input);
}

}  // namespace Engine::Sdl
