#pragma once

#include <cstdint>

namespace Orvik::Global::Analytics {
class AnalyticManager;
}

namespace Orvik::Global {

// The timer experiment: the player's identity modulo 3 picks the group.
// Group 0 is the B variant (the ship sets off on the play button), groups 1
// and 2 the A variant (a countdown after the first turn).
class ABTest {
public:
    // The preference that keeps a drawn identity across runs.
    static constexpr const char* TEST_ID_KEY = "TestIdentity";

    // Starts with identity 0, so every player is in group 0; drawing and
    // reporting the identity are left to whoever decides to run the experiment.
    explicit ABTest(Analytics::AnalyticManager& analytic);

    std::int32_t Identity() const { return identity_; }
    void SetIdentity(std::int32_t identity) { identity_ = identity; }
    // 0, 1 or 2 for identities that are not negative.
    std::int32_t GroupId() const { return identity_ % 3; }
    bool IsBTest() const { return identity_ % 3 == 0; }

    // The identity stored under TEST_ID_KEY; on the first call of an
    // installation a new one is drawn and stored.
    std::int32_t GetTestId();
    // Uniform in [0, 2147483647), from the runtime's seedable generator.
    static std::int32_t GenerateId();

    // "test_timer" with the group, and the user property "test_timer_group".
    void RegisterEvent(Analytics::AnalyticManager& analytic) const;
    void SetAnalyticProperty(Analytics::AnalyticManager& analytic) const;

private:
    std::int32_t identity_ = 0;
};

}  // namespace Orvik::Global
