#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace Orvik::Global::Analytics {

// The identities an analytics record carries: a fresh id per event, so a
// server can tell a retried upload from a new event, and the installation's
// id, which ties the events of one player's copy together without naming
// the player. Both are random (version 4) UUIDs from the runtime's generator,
// which the game seeds from the system's entropy source.
class EventIds {
public:
    // The installation id's file, beside the outboxes: removed with them when
    // analytics go off or the player clears the data, so the next id is new.
    static constexpr const char* INSTALL_FILE = "install.id";

    // A version 4 UUID in text form, e.g. "1b4e28ba-2fa1-4d2e-883f-0016d3cca427".
    static std::string NewId(std::mt19937_64& random);
    // NewId from the current runtime's generator.
    static std::string NewId();
    static bool IsId(const std::string& text);

    // The installation id kept in `file`; drawn and written there when the
    // file is missing or holds no id. Empty when it cannot be written, so a
    // record is never stamped with an id the next one would not share.
    static std::string InstallId(const std::filesystem::path& file);
    // Data folder / "Outbox" / INSTALL_FILE.
    static std::filesystem::path InstallFile();
};

}  // namespace Orvik::Global::Analytics
