/*
 * Turns a line of commands into steps, plays them against the running game through the Host, and
 * logs what the game does as JSON events. Parse checks the text, Start wraps the steps in a
 * coroutine, and Advance runs one host frame and then resumes whichever nested coroutine was
 * waiting for it. Meanwhile the subscriptions made by AttachLevel and WatchLevel append to the
 * event list as frames run. Level ends are held in pendingEnds until the frame is over, and
 * endCount tells a waiting `run` that one came. Start has to come before Advance; Run does both.
 */
#include "Scenes/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "Game/Drakkar.h"
#include "Game/DrakkarMoveable.h"
#include "Game/DrakkarPower.h"
#include "Game/GameBehaviour.h"
#include "Game/PathTile.h"
#include "Game/PointyHexMap.h"
#include "Game/TileAnimation.h"
#include "Game/TurnsCounter.h"
#include "Game/UI/GameEndData.h"
#include "Game/UI/GameMenuManager.h"
#include "Game/UI/MainGameMenu.h"
#include "Game/Visual/TilePresenter.h"
#include "Scenes/ButtonPress.h"
#include "Scenes/LoaderScene.h"
#include "engine/Camera.h"
#include "engine/Entity.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiRect.h"

namespace Orvik::Scenes {

namespace {

// The casts keep isspace defined for bytes above 127, which may be negative as plain char. Text of
// nothing but white space gives an empty string.
std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string Describe(const ScriptRunner::Step& step) {
    return step.argument.empty() ? step.command : step.command + " " + step.argument;
}

// A plain decimal number ("0.5", "-2", "1e3"). Read with strtof, since the
// WebAssembly toolchain's C++ library has no float from_chars; the program
// never leaves the "C" locale, so the decimal point is always '.'. What strtof
// takes beyond plain decimals (white space, '+', hex, inf, nan) is refused first.
bool ParseFloat(std::string_view text, float& out) {
    if (text.empty() || text.front() == '+') return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return false;
    // A string_view need not end in a null character, and strtof reads until it meets something
    // that stops it, so it gets a terminated copy.
    const std::string copy(text);
    char* end = nullptr;
    // strtof leaves errno alone on success, so a stale value from an earlier call would make a
    // good number fail the test below.
    errno = 0;
    out = std::strtof(copy.c_str(), &end);
    // The character filter lets "1-2" through, but strtof stops after the "1", so the end pointer
    // falls short and the text is refused. "1e99" overflows and is caught by errno. The out value
    // may have been written even when the result is false.
    return errno == 0 && end == copy.c_str() + copy.size() && std::isfinite(out);
}

// A wait is bounded like `run`: a longer one (`wait 1e30`) would never end.
void ParseWait(const std::string& command, std::string_view text, float& seconds) {
    if (!ParseFloat(text, seconds) || seconds < 0) throw ScriptError("\"" + command + "\": not a number of seconds");
    if (seconds > ScriptRunner::RUN_LIMIT_SECONDS)
        throw ScriptError("\"" + command + "\": longer than the longest wait, " +
                          std::to_string(static_cast<int>(ScriptRunner::RUN_LIMIT_SECONDS)) + " s");
}

bool ParsePair(std::string_view text, float& x, float& y) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    // Splits at the first comma, so in "3,4,5" the second half is "4,5", which ParseFloat refuses
    // for its comma. White space around either number is allowed.
    return ParseFloat(Trim(text.substr(0, comma)), x) && ParseFloat(Trim(text.substr(comma + 1)), y);
}

bool ParseTile(std::string_view text, Engine::Vec2i& out) {
    float x = 0;
    float y = 0;
    // Whole values pass however they are written: "2.0,3" is tile 2,3, while "2.5,3" is refused.
    if (!ParsePair(text, x, y) || x != std::floor(x) || y != std::floor(y)) return false;
    // Bounded before the casts below, because converting a float outside int's range is undefined.
    if (std::fabs(x) > 1e6f || std::fabs(y) > 1e6f) return false;
    out = {static_cast<int>(x), static_cast<int>(y)};
    return true;
}

// Takes the first match in the search order. Buttons of the same name that are switched off or
// under an inactive parent are passed over, and null means none can be pressed now.
Engine::Entity* FindActiveButton(Engine::Entity& root, const std::string& name) {
    for (Engine::Button* button : root.FindAllBelow<Engine::Button>()) {
        Engine::Entity& entity = button->GetEntity();
        if (entity.Name() == name && button->IsSwitchedOn() && entity.ActiveInHierarchy()) return &entity;
    }
    return nullptr;
}

// Throws when no level is up, so callers can use the reference directly. The step may be null; it
// just puts the command's text in front of the message.
Game::GameBehaviour& Driver(const Engine::ServiceContext& services, const ScriptRunner::Step* step) {
    Game::GameBehaviour* driver = services.Find<Game::GameBehaviour>();
    if (!driver) throw ScriptError((step ? "\"" + Describe(*step) + "\": " : std::string()) + "no level is playing");
    return *driver;
}

}  // namespace

// Checks the whole script before anything is played and throws at the first bad piece. The numbers
// read here are thrown away: a Step keeps its argument as text, and PlayStep reads it again.
std::vector<ScriptRunner::Step> ScriptRunner::Parse(std::string_view script) {
    std::vector<Step> steps;
    std::size_t start = 0;
    while (start <= script.size()) {
        std::size_t end = script.find(';', start);
        if (end == std::string_view::npos) end = script.size();
        const std::string text = Trim(script.substr(start, end - start));
        // After the last piece this is one past the size, which ends the loop. With "run;" the
        // size is 4, so start becomes 4, an empty piece is skipped, and then 5 stops it.
        start = end + 1;
        if (text.empty()) continue;
        Step step;
        // The first blank ends the command and the rest is one argument, so "press Big Button"
        // presses a button named "Big Button".
        const std::size_t space = text.find_first_of(" \t");
        step.command = text.substr(0, space);
        if (space != std::string::npos) step.argument = Trim(std::string_view(text).substr(space));
        const std::string& c = step.command;
        const bool noArgument = c == "play" || c == "restart" || c == "run";
        const bool withArgument = c == "tap" || c == "touch" || c == "wait" || c == "press" || c == "shot";
        if (!noArgument && !withArgument) throw ScriptError("\"" + text + "\": unknown command");
        if (noArgument && !step.argument.empty()) throw ScriptError("\"" + text + "\": takes no argument");
        if (withArgument && step.argument.empty()) throw ScriptError("\"" + text + "\": needs an argument");
        float x = 0;
        float y = 0;
        Engine::Vec2i tile;
        if (c == "tap" && !ParseTile(step.argument, tile)) throw ScriptError("\"" + text + "\": not a tile X,Y");
        if (c == "touch" && !ParsePair(step.argument, x, y)) throw ScriptError("\"" + text + "\": not a point PX,PY");
        if (c == "wait") ParseWait(text, step.argument, x);
        steps.push_back(std::move(step));
    }
    return steps;
}

// One piece of a script as a coroutine. It starts when awaited (or, for the
// whole script, when first resumed), and when it ends it hands control back to
// the coroutine that awaited it, passing on what it threw. A frame wait
// suspends the innermost piece; resuming that one (ScriptRunner::resumeAt)
// carries the whole script on.
class ScriptRunner::Task {
public:
    struct promise_type {
        // Empty for the outermost piece, which nobody awaits.
        Engine::Coro::coroutine_handle<> parent;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        // Nothing of the body runs at creation, so await_suspend can set the parent before the
        // piece has a chance to finish.
        Engine::Coro::suspend_always initial_suspend() noexcept { return {}; }
        struct Finish {
            bool await_ready() noexcept { return false; }
            // The returned coroutine is resumed next: the parent if there is one, otherwise a
            // no-op, which lets the resume call in Advance return.
            Engine::Coro::coroutine_handle<> await_suspend(Engine::Coro::coroutine_handle<promise_type> done) noexcept {
                Engine::Coro::coroutine_handle<> parent = done.promise().parent;
                if (parent) return parent;
                return Engine::Coro::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        // Staying suspended at the end keeps the coroutine's frame alive, so Done and the stored
        // error can still be read until the Task destroys it.
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept in the promise instead of escaping through resume; RethrowError raises it again in
        // the awaiting piece, or in Advance for the whole script.
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = Engine::Coro::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle(handle) {}
    // The source gives up its handle, so the coroutine's frame is destroyed once.
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    Task& operator=(Task&&) = delete;
    ~Task() {
        // A nested Task is a temporary inside its parent's frame, so destroying the outermost one
        // also takes down the pieces suspended within it.
        if (handle) handle.destroy();
    }

    // Awaited by a parent piece: runs now, and the parent goes on after it.
    bool await_ready() const noexcept { return false; }
    // Links the child to its parent, then transfers control to it directly, without a nested
    // resume call that would deepen the stack.
    Engine::Coro::coroutine_handle<> await_suspend(Engine::Coro::coroutine_handle<> awaiting) noexcept {
        handle.promise().parent = awaiting;
        return handle;
    }
    void await_resume() const { RethrowError(); }

    Handle Coroutine() const { return handle; }
    bool Done() const { return handle.done(); }
    void RethrowError() const {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    Handle handle;
};

// Suspends unconditionally and gives the runner the handle of the coroutine that awaited it, which
// is the innermost piece of the script.
struct ScriptRunner::FrameWait {
    ScriptRunner& runner;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Engine::Coro::coroutine_handle<> at) const noexcept { runner.WaitForFrame(at); }
    void await_resume() const noexcept {}
};

ScriptRunner::ScriptRunner(Host& host) : host(host), services(Engine::Runtime::Current().Services()) {
    driverSubscription = Game::GameBehaviour::OnDriverCreated(services).SubscribeScoped(
        [this](Game::GameBehaviour& driver) { AttachLevel(driver); });
    // A level that was already playing announced its driver before the subscription above existed,
    // so it is attached by hand. It may also have had its first route, hence the immediate
    // WatchLevel.
    if (Game::GameBehaviour* driver = services.Find<Game::GameBehaviour>()) {
        AttachLevel(*driver);
        WatchLevel();
    }
}

// Defined here because Task, which the runner owns through a unique_ptr, is a complete type only
// in this file.
ScriptRunner::~ScriptRunner() = default;

// Moves the log over to a new level: drops what was subscribed on the previous one, then listens
// to the new board, ship mover and driver. The power, ship and menu are left to WatchLevel.
void ScriptRunner::AttachLevel(Game::GameBehaviour& driver) {
    levelSubscriptions.clear();
    menuSubscriptions.clear();
    powerSubscription.Reset();
    shipSubscriptions.clear();
    // Forgotten along with their subscriptions, so WatchLevel subscribes afresh even if a new
    // object happens to have an old one's address.
    watchedPower = nullptr;
    watchedShip = nullptr;
    watchedMenu = nullptr;
    Game::PointyHexMap& board = driver.HexMap();
    levelSubscriptions.push_back(board.OnTileRotateStarted.SubscribeScoped([this](Game::Visual::TilePresenter& tile) {
        Record({{"type", "rotate"},
                {"position", {tile.Position().x, tile.Position().y}},
                {"rotation", tile.Animation().CurrentRotation()}});
    }));
    levelSubscriptions.push_back(driver.DrakkarMoveable().OnPathComplete.SubscribeScoped(
        [this, &board](const std::vector<Game::PathTile>* path) {
            // Complete means that the route's last tile is the finish. A null or empty path is
            // logged with length 0 and as not complete.
            const bool complete = path && !path->empty() && path->back().position == board.FinishTilePosition();
            Record({{"type", "route"}, {"length", path ? path->size() : 0}, {"complete", complete}});
            // The first route comes after the driver made the power and the ship.
            WatchLevel();
        }));
    levelSubscriptions.push_back(driver.DrakkarMoveable().OnMoveCount.SubscribeScoped(
        [this](int value) { Record({{"type", "countdown"}, {"value", value}}); }));
    levelSubscriptions.push_back(
        driver.OnGameEnd.SubscribeScoped([this](const Game::UI::GameEndData& data) { RecordEnd(data); }));
}

void ScriptRunner::RecordEnd(const Game::UI::GameEndData& data) {
    outcome = data.starsCount > 0 ? "victory" : "defeat";
    stars = data.starsCount;
    turns = data.turnsCount;
    best = data.bestCount;
    // A count rather than a flag, so `run` can tell a new end from one that came before it
    // started.
    ++endCount;
    // Heard in the middle of a frame (the castle's content ends the level
    // before the ship's arrival there is heard); written after the frame's
    // other events, so an end follows what brought it.
    nlohmann::ordered_json ending = {{"type", "end"}, {"outcome", outcome}, {"stars", stars}};
    if (data.reason != Game::UI::DefeatReason::None)
        ending["reason"] = std::string(Game::UI::DefeatReasonName(data.reason));
    // Stamped now, so its time is that of the end itself and not of the later flush.
    pendingEnds.push_back(Stamped(std::move(ending)));
}

void ScriptRunner::FlushEnds() {
    // The entries are moved from, so the list has to be cleared right after or they would be
    // written again.
    for (auto& end : pendingEnds) events.push_back(std::move(end));
    pendingEnds.clear();
}

// Runs after each scripted frame, so it compares addresses and subscribes only when the power,
// menu or ship is a different object from the one watched. Repeating it for the same objects adds
// no duplicate events.
void ScriptRunner::WatchLevel() {
    Game::GameBehaviour* driver = services.Find<Game::GameBehaviour>();
    if (!driver) return;
    Game::DrakkarPower& power = driver->DrakkarPower();
    if (&power != watchedPower) {
        watchedPower = &power;
        powerSubscription =
            power.OnValueChanged.SubscribeScoped([this](int value) { Record({{"type", "power"}, {"value", value}}); });
    }
    // Has to stand before the ship's early returns below, or an unchanged or missing ship would
    // keep a new menu from being noticed.
    WatchHeadsUp(*driver);
    Game::Drakkar* ship = driver->DrakkarMoveable().Ship();
    if (ship == watchedShip) return;
    shipSubscriptions.clear();
    // Stored even when null: the old ship's subscriptions are gone by now, and a ship that appears
    // later will differ from null and be picked up.
    watchedShip = ship;
    if (!ship) return;
    // Makes one handler per event name. The name is captured as a bare pointer, which holds
    // because the callers pass string literals.
    const auto log = [this](const char* what) {
        return [this, what](Engine::Vec2i p) {
            Record({{"type", "ship"}, {"event", what}, {"position", {p.x, p.y}}});
        };
    };
    shipSubscriptions.push_back(ship->OnTileCenter.SubscribeScoped(log("center")));
    shipSubscriptions.push_back(ship->OnTileEnter.SubscribeScoped(log("enter")));
    shipSubscriptions.push_back(ship->OnTileMiddleEnter.SubscribeScoped(log("middle")));
    shipSubscriptions.push_back(ship->OnTileExit.SubscribeScoped(log("exit")));
    shipSubscriptions.push_back(ship->OnStoped.SubscribeScoped(log("stop")));
}

void ScriptRunner::WatchHeadsUp(Game::GameBehaviour& driver) {
    const auto& menus = driver.MenuManager().menus;
    const auto found = menus.find(Game::UI::GameMenuName::Main);
    auto* menu = found == menus.end() ? nullptr : dynamic_cast<Game::UI::MainGameMenu*>(found->second);
    // With no main menu found, the present subscriptions stay and the next frame looks again.
    if (!menu || menu == watchedMenu) return;
    watchedMenu = menu;
    menuSubscriptions.clear();
    menuSubscriptions.push_back(menu->OnTurnUndone.SubscribeScoped(
        [this](Engine::Vec2i p) { Record({{"type", "undo"}, {"position", {p.x, p.y}}}); }));
    menuSubscriptions.push_back(menu->OnHintShown.SubscribeScoped([this](Engine::Vec2i p, int taps) {
        Record({{"type", "hint"}, {"position", {p.x, p.y}}, {"taps", taps}});
    }));
}

// Puts the time first and copies the event's own keys after it in their order. Times are rounded
// to the millisecond: 1.23456 becomes 1.235.
nlohmann::ordered_json ScriptRunner::Stamped(nlohmann::ordered_json event) {
    nlohmann::ordered_json entry = {{"t", std::round(static_cast<double>(Engine::Time::Elapsed()) * 1000.0) / 1000.0}};
    for (auto& [key, value] : event.items()) entry[key] = value;
    return entry;
}

void ScriptRunner::Record(nlohmann::ordered_json event) { events.push_back(Stamped(std::move(event))); }

ScriptRunner::Task ScriptRunner::Frame() {
    FlushEnds();  // ends of frames that others ran
    // Control goes back to Advance here. It runs the host's frame and then resumes at this point,
    // so AfterFrame sees what that frame did.
    co_await FrameWait{*this};
    AfterFrame();
}

// By now the frame's handlers have written their events, so held ends land behind them. Then
// anything the frame newly made is subscribed to, before the next one runs.
void ScriptRunner::AfterFrame() {
    FlushEnds();
    WatchLevel();
}

// Waits while the loader scene is up. On reaching the limit it returns without an error, and the
// command then fails or succeeds on what it finds.
ScriptRunner::Task ScriptRunner::SettleScene() {
    // Measured in unscaled time, so the limit is still reached while the game is paused.
    const float start = Engine::Time::UnscaledElapsed();
    while (Engine::Scenes::ActiveName() == LoaderScene::NAME &&
           Engine::Time::UnscaledElapsed() - start < SCENE_CHANGE_LIMIT_SECONDS)
        co_await Frame();
}

// Press and release are a frame apart, so the game gets one frame with the pointer down and one
// after it is up.
ScriptRunner::Task ScriptRunner::Touch(Engine::Vec2 screen) {
    host.Press(screen);
    co_await Frame();
    host.Release();
    co_await Frame();
}

ScriptRunner::Task ScriptRunner::PressButton(const std::string& name, const std::string& command) {
    // A player taps what is shown and at rest: wait while the button is not
    // there yet (a window still on its way in), has no size (the level-end
    // buttons grow in after the stars), is off the screen or is still moving
    // (the heads-up bars sliding in). Looked up afresh each frame, in the
    // scene that is up and in the persistent one that outlives it.
    const Engine::Vec2i size = host.ScreenSize();
    const Engine::Box2 screen{{0, 0}, {static_cast<float>(size.x), static_cast<float>(size.y)}};
    const float start = Engine::Time::UnscaledElapsed();
    // The button's centre a frame ago, empty if it was not shown then. A press therefore needs two
    // looks in a row at nearly the same place.
    std::optional<Engine::Vec2> previous;
    Engine::Vec2 centre;
    Engine::Entity* found = nullptr;
    for (;;) {
        found = nullptr;
        // The active scene is searched first; once a button is found there, the persistent one is
        // passed over.
        for (Engine::Scene* scene : {&Engine::Scenes::Active(), &Engine::Scenes::Persistent()})
            for (std::size_t i = 0; i < scene->RootCount() && !found; ++i)
                found = FindActiveButton(scene->Root(i), name);
        const std::optional<Engine::Box2> bounds =
            found ? Engine::Ui::ScreenBoundsOf(*found) : std::optional<Engine::Box2>();
        const bool shown =
            bounds && bounds->Width() > 0 && bounds->Height() > 0 && screen.Contains(bounds->Center());
        if (shown) {
            centre = bounds->Center();
            // At rest means moved by less than half a pixel on both axes. With x at 100, 104 and
            // 104.2 and y unchanged, the second look waits for the 4 pixels and the third, 0.2 on,
            // breaks out.
            if (previous && std::fabs(previous->x - centre.x) < 0.5f && std::fabs(previous->y - centre.y) < 0.5f)
                break;
        }
        // Tested after the break above, so a button that comes to rest on the last look is still
        // pressed.
        if (Engine::Time::UnscaledElapsed() - start >= PRESS_LIMIT_SECONDS) {
            if (!found) throw ScriptError("\"" + command + "\": no active button \"" + name + "\"");
            throw ScriptError("\"" + command + "\": button \"" + name + "\" is not on the screen");
        }
        // A button that vanishes for a frame starts over and must be seen at rest again.
        previous = shown ? std::optional<Engine::Vec2>(centre) : std::nullopt;
        co_await Frame();
    }
    Engine::Entity& button = *found;
    // The press may destroy the entity, which would leave the reference above dangling. This token
    // tells whether it still exists and is checked before each later use.
    const std::weak_ptr<const void> alive = button.Lifetime();

    co_await Touch(centre);
    // The button acts when its press animation ends; let that happen, so the
    // next command meets what the button did. An action may end the scene
    // and the button with it.
    const float pressed = Engine::Time::UnscaledElapsed();
    while (!alive.expired() && Engine::Time::UnscaledElapsed() - pressed < PRESS_LIMIT_SECONDS) {
        const ButtonPress* press = button.Get<ButtonPress>();
        // A button without a ButtonPress, or one whose press is over, needs no more waiting.
        if (!press || !press->IsPressing()) break;
        co_await Frame();
    }
}

// Plays to the end before returning. An error in a step comes out of Advance and leaves the
// remaining steps unplayed.
void ScriptRunner::Run(const std::vector<Step>& steps) {
    Start(steps);
    while (Advance()) {
    }
}

void ScriptRunner::Run(const Step& step) { Run(std::vector<Step>{step}); }

void ScriptRunner::Start(std::vector<Step> steps) {
    // Replacing the Task destroys a script that was still under way, along with its suspended
    // pieces. Nothing of the new one runs until Advance.
    playing = std::make_unique<Task>(Play(std::move(steps)));
    resumeAt = playing->Coroutine();
    playStarted = false;
}

// Carries the script on by one frame and returns true while there is more to play. With nothing
// started, or after the end, it returns false and runs no frame.
bool ScriptRunner::Advance() {
    if (!playing || playing->Done()) return false;
    // The first Advance plays the commands before the script's first frame.
    if (!playStarted) {
        playStarted = true;
        resumeAt.resume();
    }
    // A script may finish without waiting at all, such as a lone `shot`; then no frame is run.
    if (!playing->Done()) {
        host.RunFrame();
        resumeAt.resume();
    }
    if (!playing->Done()) return true;
    // Taken out before the rethrow, so a failed script is gone as well: the next Advance returns
    // false and Start can begin another.
    std::unique_ptr<Task> ended = std::move(playing);
    ended->RethrowError();
    return false;
}

// The steps are taken by value and live in this coroutine's frame, so the references handed to
// PlayStep stay valid across its waits.
ScriptRunner::Task ScriptRunner::Play(std::vector<Step> steps) {
    for (const Step& step : steps) co_await PlayStep(step);
}

ScriptRunner::Task ScriptRunner::PlayStep(const Step& step) {
    const std::string text = Describe(step);
    const std::string& c = step.command;
    // The other commands do not wait for a scene change, so a `shot` can picture the loader and a
    // `wait` can run through it.
    const bool touchesScreen = c == "tap" || c == "touch" || c == "play" || c == "restart" || c == "press";
    if (touchesScreen) co_await SettleScene();
    if (c == "tap") {
        Engine::Vec2i position;
        // Read again since a Step can be handed to Run directly, without passing through Parse.
        if (!ParseTile(step.argument, position)) throw ScriptError("\"" + text + "\": not a tile X,Y");
        Game::PointyHexMap& board = Driver(services, &step).HexMap();
        if (!board.Tiles().Contains(position)) throw ScriptError("\"" + text + "\": no such tile");
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) throw ScriptError("\"" + text + "\": no camera");
        const Engine::Vec3 screen = camera->WorldToScreen(board.Tiles().At(position).GetTransform().WorldPosition());
        co_await Touch({screen.x, screen.y});
    } else if (c == "touch") {
        float x = 0;
        float y = 0;
        if (!ParsePair(step.argument, x, y)) throw ScriptError("\"" + text + "\": not a point PX,PY");
        const Engine::Vec2i size = host.ScreenSize();
        // The point is given in the canvas's reference size and scaled on each axis, so half the
        // reference width lands on the middle of a screen of any width.
        co_await Touch({x / Engine::UiCanvas::REFERENCE_SIZE.x * static_cast<float>(size.x),
               y / Engine::UiCanvas::REFERENCE_SIZE.y * static_cast<float>(size.y)});
    } else if (c == "play") {
        co_await PressButton(PLAY_BUTTON, text);
    } else if (c == "restart") {
        co_await PressButton(RESTART_BUTTON, text);
    } else if (c == "press") {
        co_await PressButton(step.argument, text);
    } else if (c == "wait") {
        float seconds = 0;
        ParseWait(text, step.argument, seconds);
        // Game time, but a paused game (scale 0) still moves on unscaled time;
        // a game slowed down to a crawl still ends the wait within the bound.
        double passed = 0;
        const float start = Engine::Time::UnscaledElapsed();
        // The small tolerance keeps a sum of frame times that falls just short of the target from
        // costing one more frame. A wait of 0 runs none.
        while (passed + 1e-6 < seconds && Engine::Time::UnscaledElapsed() - start < RUN_LIMIT_SECONDS) {
            const float before = Engine::Time::Scale() > 0 ? Engine::Time::Elapsed() : Engine::Time::UnscaledElapsed();
            // Remembered from before the frame, since the frame may pause or resume the game.
            // Subtracting one clock from the other would give a meaningless step.
            const bool scaled = Engine::Time::Scale() > 0;
            co_await Frame();
            const float after = scaled ? Engine::Time::Elapsed() : Engine::Time::UnscaledElapsed();
            // A frame in which the clock stands still counts as 0.0001 s, so a wait of 0.5 s ends
            // after about 5000 such frames at the latest.
            passed += std::max(after - before, 1e-4f);
        }
    } else if (c == "run") {
        // Compared by count because the outcome of an earlier level stays set. An end heard before
        // this command does not satisfy it, and reaching the time limit raises no error.
        const int endsBefore = endCount;
        const float start = Engine::Time::UnscaledElapsed();
        while (endCount == endsBefore && Engine::Time::UnscaledElapsed() - start < RUN_LIMIT_SECONDS) co_await Frame();
    } else if (c == "shot") {
        if (!host.HasWindow()) throw ScriptError("\"" + text + "\": pictures need a window");
        if (!host.SaveShot(step.argument)) throw ScriptError("\"" + text + "\": could not save " + step.argument);
    } else {
        throw ScriptError("\"" + text + "\": unknown command");
    }
}

// Can be read at any moment: ends still held back are copied in at the tail without being flushed,
// and the totals are those of the latest end.
nlohmann::ordered_json ScriptRunner::Transcript() const {
    nlohmann::ordered_json all = events;
    for (const auto& end : pendingEnds) all.push_back(end);
    return {{"outcome", outcome}, {"stars", stars}, {"turns", turns}, {"best", best}, {"events", all}};
}

}  // namespace Orvik::Scenes
