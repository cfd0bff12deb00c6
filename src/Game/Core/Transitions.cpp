#include "Game/Core/Transitions.h"

#include <stdexcept>

namespace Orvik::Game::Core {

int Transitions::Count() const {
    int count = 0;
    for (auto side : AllTransitions())
        if (Has(side)) ++count;
    return count;
}

Core::Transition Transitions::GetNeighbourTransition(Core::Transition current, int neighbourDist) const {
    // The path search calls this for every tile it crosses, so the member list
    // lives on the stack instead of in a vector.
    std::array<Core::Transition, TRANSITION_COUNT> members{};
    int size = 0;
    int index = -1;
    for (auto side : AllTransitions()) {
        if (!Has(side)) continue;
        if (side == current) index = size;
        members[static_cast<std::size_t>(size++)] = side;
    }
    if (index < 0) throw std::invalid_argument("Can't find current transition");
    // 64-bit sum: any int distance, however large, still wraps around correctly.
    const long long k = ((static_cast<long long>(index) + neighbourDist) % size + size) % size;
    return members[static_cast<std::size_t>(k)];
}

std::vector<Core::Transition> Transitions::GetTransitions() const {
    std::vector<Core::Transition> sides;
    for (auto side : AllTransitions())
        if (Has(side)) sides.push_back(side);
    return sides;
}

}  // namespace Orvik::Game::Core
