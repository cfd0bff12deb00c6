#pragma once
// What the platform reports of the player's input each frame. The frame loop
// asks the backend to fill it in first thing in every frame; everything the
// game reads of touches and the mouse comes from here.

namespace Engine {

// Touches and mouse state are added with the input layer; until then a frame
// carries no input.
struct InputState {};

}  // namespace Engine
