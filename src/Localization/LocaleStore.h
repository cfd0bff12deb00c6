#pragma once
// One key of the table as a plain list of its translations (see WordStore.h).

#include <string>
#include <vector>

#include "Localization/WordStore.h"

namespace Orvik::Localization {

struct LocaleStore {
    std::string localeId;
    std::vector<WordStore> words;

    bool operator==(const LocaleStore&) const = default;
};

}  // namespace Orvik::Localization
