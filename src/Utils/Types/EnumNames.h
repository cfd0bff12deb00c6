#pragma once
// The names of an enumeration's values, for authored and stored data that name
// values ("Left", "Tower", "Rus") instead of numbering them, so that adding a
// value never shifts what an existing file means. One table per enumeration
// serves both directions.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace Orvik::Utils::Types {

template <class E, std::size_t N>
class EnumNames {
public:
    using Entry = std::pair<E, std::string_view>;

    constexpr explicit EnumNames(const std::array<Entry, N>& entries) : entries_(entries) {}

    // The name of a value in the table; nothing for any other value.
    constexpr std::optional<std::string_view> Name(E value) const {
        for (const auto& [entry, name] : entries_)
            if (entry == value) return name;
        return std::nullopt;
    }
    // The value by its exact, case-sensitive name.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (const auto& [entry, text] : entries_)
            if (text == name) return entry;
        return std::nullopt;
    }
    // The table in its own order.
    constexpr const std::array<Entry, N>& Entries() const { return entries_; }

private:
    std::array<Entry, N> entries_;
};

}  // namespace Orvik::Utils::Types
