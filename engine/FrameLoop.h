#pragma once
// One frame of the engine:
//   read input -> UI clicks -> fixed steps (OnPhysicsStep) -> OnFrame -> routines resume
//   -> tweens advance -> OnLateFrame -> destroy pending entities and carry out
//   scene requests -> render.

namespace Engine {

class Platform;
class Runtime;

void Tick(Runtime& runtime, Platform& platform);

}  // namespace Engine
