#include "engine/UiImage.h"

#include "engine/Math.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    // NaN fails every comparison; 0 is the safe reading of a broken value.
    fillAmount_ = amount >= 0.0f ? Clamp01(amount) : 0.0f;
}

}  // namespace Engine
