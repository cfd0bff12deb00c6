/*
 * Answers whether a command was triggered by scanning a table of key and modifier pairs.
 */
#include "Inputs/KeyCommands.h"

#include "engine/Input.h"

namespace Orvik::Inputs {

namespace {

struct Binding {
    KeyCommand command;
    Engine::Key key;
    unsigned mods;
};

// A command may fill several rows; any one row whose key was pressed is enough.
constexpr Binding BINDINGS[] = {
    {KeyCommand::Undo, Engine::Key::Z, Engine::KEY_MOD_CTRL},
    {KeyCommand::Undo, Engine::Key::Backspace, Engine::KEY_MOD_NONE},
};

}  // namespace

bool KeyCommandPressed(KeyCommand command) {
    for (const Binding& binding : BINDINGS)
        if (binding.command == command && Engine::Input::KeyPressed(binding.key, binding.mods)) return true;
    return false;
}

}  // namespace Orvik::Inputs
