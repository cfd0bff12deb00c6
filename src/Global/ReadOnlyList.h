#pragma once
// A view of a list that may be absent (null, which is not the same as empty):
// its size, its entries and iteration, but no way to add or remove entries, so
// lists only grow through their owner's own operations. Through a view of a
// writable list the entries themselves stay writable: level results are
// updated in place.

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Orvik::Global {

template <typename T>
class ReadOnlyList {
    using Items = std::conditional_t<std::is_const_v<T>, const std::deque<std::remove_const_t<T>>, std::deque<T>>;

public:
    using iterator = decltype(std::declval<Items&>().begin());

    ReadOnlyList() = default;
    explicit ReadOnlyList(Items* items) : items_(items) {}

    // False when the list is absent.
    bool Exists() const { return items_ != nullptr; }
    // 0 for an absent list.
    std::size_t Count() const { return items_ ? items_->size() : 0; }

    T& operator[](std::size_t index) const {
        if (!items_ || index >= items_->size()) throw std::out_of_range("list index out of range");
        return (*items_)[index];
    }

    // An absent list iterates as an empty one.
    iterator begin() const { return items_ ? items_->begin() : iterator{}; }
    iterator end() const { return items_ ? items_->end() : iterator{}; }

private:
    Items* items_ = nullptr;
};

}  // namespace Orvik::Global
