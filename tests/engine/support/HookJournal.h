#pragma once
// A component that writes every hook it receives into a shared journal as
// "<entity name>.<hook>", so tests can assert the order hooks ran in.

#include <functional>
#include <string>
#include <vector>

#include "engine/Entity.h"

namespace TestSupport {

using Journal = std::vector<std::string>;

class HookRecorder : public Engine::Component {
public:
    explicit HookRecorder(Journal& journal) : journal_(journal) {}

    // Extra work to do inside a hook, set by the test.
    std::function<void()> onCreate, onEnable, onBegin, onFrame, onLateFrame, onDisable, onDestroy;
    bool recordPhysics = true;

protected:
    void OnCreate() override { Note("OnCreate", onCreate); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnBegin() override { Note("OnBegin", onBegin); }
    void OnPhysicsStep() override {
        if (recordPhysics) Note("OnPhysicsStep", nullptr);
    }
    void OnFrame() override { Note("OnFrame", onFrame); }
    void OnLateFrame() override { Note("OnLateFrame", onLateFrame); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const std::function<void()>& extra) {
        journal_.push_back(GetEntity().Name() + "." + hook);
        if (extra) extra();
    }
    Journal& journal_;
};

// Derive a fixture from this before the engine fixture, so the journal
// outlives the runtime whose end still writes into it.
struct JournalOwner {
    Journal journal;
};

// The entries of `journal` from `from` on, for asserting one frame at a time.
inline Journal Since(const Journal& journal, std::size_t from) {
    return Journal(journal.begin() + static_cast<std::ptrdiff_t>(from), journal.end());
}

}  // namespace TestSupport
