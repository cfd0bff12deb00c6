#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <optional>

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace Engine::Sdl {

namespace {

// SDL's button number to ours; -1 for buttons the engine does not report.
int ButtonIndex(Uint8 sdlButton) {
    if (sdlButton == SDL_BUTTON_LEFT) return static_cast<int>(MouseState::Index(MouseButton::Left));
    if (sdlButton == SDL_BUTTON_RIGHT) return static_cast<int>(MouseState::Index(MouseButton::Right));
    return -1;
}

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

unsigned ModsOf(Uint16 mod) {
    unsigned mods = KEY_MOD_NONE;
    // The command key stands for Ctrl where the system has one.
    if (mod & (KMOD_CTRL | KMOD_GUI)) mods |= KEY_MOD_CTRL;
    if (mod & KMOD_ALT) mods |= KEY_MOD_ALT;
    if (mod & KMOD_SHIFT) mods |= KEY_MOD_SHIFT;
    return mods;
}

}  // namespace

int SdlInput::FreeFinger() const {
    for (int n = 0;; ++n) {
        bool used = std::any_of(touches_.begin(), touches_.end(), [n](const Tracked& t) { return t.finger == n; });
        if (!used) return n;
    }
}

SdlInput::Tracked* SdlInput::Live(bool fromMouse, SDL_TouchID device, SDL_FingerID id) {
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
        if (it->lifted || it->fromMouse != fromMouse) continue;
        if (fromMouse || (it->device == device && it->id == id)) return &*it;
    }
    return nullptr;
}

void SdlInput::Begin(bool fromMouse, SDL_TouchID device, SDL_FingerID id, Vec2 position) {
    // A second down without an up (a lost event): the old touch ends first.
    if (Tracked* stale = Live(fromMouse, device, id)) stale->lifted = true;
    Tracked t;
    t.fromMouse = fromMouse;
    t.device = device;
    t.id = id;
    t.finger = FreeFinger();
    t.downPosition = t.position = t.reported = position;
    touches_.push_back(t);
}

void SdlInput::ButtonDown(Button& button) {
    if (button.held) return;
    button.held = true;
    button.pressed = true;
}

void SdlInput::ButtonUp(Button& button) {
    if (!button.held || button.releaseNextFrame) return;
    // Pressed since the last frame: this frame shows the press, the next one
    // the release.
    if (button.pressed) {
        button.releaseNextFrame = true;
        return;
    }
    button.held = false;
    button.released = true;
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse, handled as the mouse
            Vec2 position = mapping_.FromNormalized(f.x, f.y);
            if (event.type == SDL_FINGERDOWN) {
                Begin(false, f.touchId, f.fingerId, position);
            } else if (Tracked* t = Live(false, f.touchId, f.fingerId)) {
                t->position = position;
                if (event.type == SDL_FINGERUP) t->lifted = true;
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // made from a touch
            mousePresent_ = true;
            mousePosition_ = mapping_.FromWindowPoint(static_cast<float>(event.motion.x),
                                                      static_cast<float>(event.motion.y));
            if (Tracked* t = Live(true, 0, 0)) t->position = mousePosition_;
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID) return true;
            mousePresent_ = true;
            mousePosition_ = mapping_.FromWindowPoint(static_cast<float>(b.x), static_cast<float>(b.y));
            int index = ButtonIndex(b.button);
            if (index < 0) return true;
            Button& button = buttons_[static_cast<std::size_t>(index)];
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const bool wasHeld = button.held && !button.releaseNextFrame;
            if (down) {
                ButtonDown(button);
            } else {
                ButtonUp(button);
            }
            if (mouseAsTouch_ && b.button == SDL_BUTTON_LEFT) {
                if (down && !wasHeld) {
                    Begin(true, 0, 0, mousePosition_);
                } else if (!down) {
                    if (Tracked* t = Live(true, 0, 0)) {
                        t->position = mousePosition_;
                        t->lifted = true;
                    }
                }
            }
            return true;
        }
        case SDL_KEYDOWN: {
            if (auto key = KeyOf(event.key.keysym.sym))
                keys_.push_back({*key, ModsOf(event.key.keysym.mod), event.key.repeat != 0});
            return true;
        }
        case SDL_KEYUP:
            return true;
        case SDL_MOUSEWHEEL: {
            Vec2 steps{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = steps * -1.0f;
            wheel_ = wheel_ + steps;
            return true;
        }
        default:
            return false;
    }
}

void SdlInput::CancelAll() {
    for (Tracked& t : touches_) {
        if (t.lifted) continue;
        t.lifted = true;
        t.canceled = true;
    }
    for (Button& button : buttons_) ButtonUp(button);
}

void SdlInput::Fill(InputState& input) {
    input.touches.clear();
    input.mouseIsTouch = mouseAsTouch_;
    input.keys = std::move(keys_);
    keys_.clear();
    input.wheel = wheel_;
    wheel_ = {};
    for (Tracked& t : touches_) {
        Touch touch;
        touch.finger = t.finger;
        if (!t.begun) {
            touch.phase = TouchPhase::Began;
            touch.position = t.downPosition;
            t.reported = t.downPosition;
            t.begun = true;
        } else {
            touch.position = t.position;
            touch.delta = t.position - t.reported;
            if (t.lifted) {
                touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
                t.endReported = true;
            } else
                touch.phase = touch.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            t.reported = t.position;
        }
        input.touches.push_back(touch);
    }
    // Touches whose end was reported are gone from the next frame on.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Tracked& t) { return t.endReported; }),
                   touches_.end());

    MouseState& mouse = input.mouse;
    mouse.present = mousePresent_;
    mouse.position = mousePosition_;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button& button = buttons_[i];
        mouse.pressed[i] = button.pressed;
        mouse.released[i] = button.released;
        mouse.held[i] = button.held;
        button.pressed = false;
        button.released = false;
        if (button.releaseNextFrame) {
            button.releaseNextFrame = false;
            button.held = false;
            button.released = true;
        }
    }
}

}  // namespace Engine::Sdl
