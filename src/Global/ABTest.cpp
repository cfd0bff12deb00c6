/*
 * Keeps a player's test identity in the preferences and reports the group derived from the current
 * identity as an event and a user property.
 */
#include "Global/ABTest.h"

#include <random>
#include <string>

#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"

namespace Orvik::Global {

namespace {
// Lies outside the range GenerateId draws from, so it cannot be mistaken for a drawn identity.
constexpr std::int32_t MISSING_ID = -1;
}  // namespace

ABTest::ABTest(Analytics::AnalyticManager& /*analytic*/) {}

// Returns the identity without adopting it; the group changes only once SetIdentity is called.
std::int32_t ABTest::GetTestId() {
    const std::int32_t stored = Engine::Prefs::GetInt(TEST_ID_KEY, MISSING_ID);
    if (stored != MISSING_ID) return stored;
    const std::int32_t drawn = GenerateId();
    Engine::Prefs::SetInt(TEST_ID_KEY, drawn);
    return drawn;
}

std::int32_t ABTest::GenerateId() {
    // Both bounds are inclusive.
    std::uniform_int_distribution<std::int32_t> range(0, 2147483646);
    return range(Engine::Runtime::Current().Random());
}

void ABTest::RegisterEvent(Analytics::AnalyticManager& analytic) const {
    analytic.LogEvent(Analytics::AnalyticEvents::TestTimer(GroupId()));
}

void ABTest::SetAnalyticProperty(Analytics::AnalyticManager& analytic) const {
    analytic.SetUserProperty(Analytics::AnalyticEvents::TEST_TIMER_GROUP, std::to_string(GroupId()));
}

}  // namespace Orvik::Global
