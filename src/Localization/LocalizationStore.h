#pragma once
// The whole table as a plain list of keys (see WordStore.h).

#include <vector>

#include "Localization/LocaleStore.h"

namespace Orvik::Localization {

struct LocalizationStore {
    std::vector<LocaleStore> locales;

    bool operator==(const LocalizationStore&) const = default;
};

}  // namespace Orvik::Localization
