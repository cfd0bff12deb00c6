#pragma once
// The game's keyboard shortcuts, in one table: which keys give which command.
// Menus ask for a command, never for a key, so the mapping stays in one place.

namespace Orvik::Inputs {

enum class KeyCommand {
    Undo,  // Ctrl+Z, or Backspace alone
};

// The command's key went down this frame (a key held down does not repeat it).
bool KeyCommandPressed(KeyCommand command);

}  // namespace Orvik::Inputs
