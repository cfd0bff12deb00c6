/*
 * Adds the release to the gate that Level also uses.
 */
#include "Scenes/Synth/Envelope.h"

namespace Orvik::Scenes::Synth {

float Envelope::Length(float held) const { return Gate(held) + release_; }

}  // namespace Orvik::Scenes::Synth
