#pragma once

namespace Orvik::Utils::Types {

// An immutable pair (no setters; whole pairs may still be assigned) of bounds for floats.
class MinMaxFloat {
public:
    constexpr MinMaxFloat(float min, float max) : min_(min), max_(max) {}
    constexpr MinMaxFloat(const MinMaxFloat&) = default;
    constexpr MinMaxFloat& operator=(const MinMaxFloat&) = default;

    constexpr float Min() const { return min_; }
    constexpr float Max() const { return max_; }
    // Min below Min, Max above Max, else the value itself.
    constexpr float Clamp(float value) const {
        return value < min_ ? min_ : (value > max_ ? max_ : value);
    }

private:
    float min_;
    float max_;
};

}  // namespace Orvik::Utils::Types
