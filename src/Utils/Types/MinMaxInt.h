#pragma once

#include <cstdint>

namespace Orvik::Utils::Types {

// An immutable pair (no setters; whole pairs may still be assigned) of bounds for 32-bit integers.
class MinMaxInt {
public:
    constexpr MinMaxInt(std::int32_t min, std::int32_t max) : min_(min), max_(max) {}
    constexpr MinMaxInt(const MinMaxInt&) = default;

    constexpr std::int32_t Min() const { return min_; }
    constexpr std::int32_t Max() const { return max_; }
    // Min below Min, Max above Max, else the value itself.
    constexpr std::int32_t Clamp(std::int32_t value) const {
        return value < min_ ? min_ : (value > max_ ? max_ : value);
    }

private:
    std::int32_t min_;
    std::int32_t max_;
};

}  // namespace Orvik::Utils::Types
