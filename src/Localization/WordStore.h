#pragma once
// One translation of a key as a plain record. WordStore, LocaleStore and
// LocalizationStore describe the locale table as plain lists; the game itself
// reads and writes only LocaleConfig, and nothing uses these yet.

#include <string>

#include "Localization/Languages.h"

namespace Orvik::Localization {

struct WordStore {
    Languages language = Languages::En;
    std::string value;

    bool operator==(const WordStore&) const = default;
};

}  // namespace Orvik::Localization
