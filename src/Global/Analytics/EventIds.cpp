/*
 * Draws random UUIDs, checks their text form and keeps one in a file as the installation's id. The
 * stored id is reused as long as it passes the check; otherwise a new one is drawn and written
 * before it is handed out.
 */
#include "Global/Analytics/EventIds.h"

#include <cctype>
#include <cstdio>

#include "Global/Analytics/Outbox.h"
#include "engine/Files.h"
#include "engine/Runtime.h"

namespace Orvik::Global::Analytics {

std::string EventIds::NewId(std::mt19937_64& random) {
    const std::uint64_t high = random();
    const std::uint64_t low = random();
    unsigned char bytes[16];
    // Most significant byte first: the shift runs from 56 at i = 0 down to 0 at i = 7, so high
    // fills bytes 0 to 7 and low bytes 8 to 15.
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(high >> (56 - 8 * i));
        bytes[8 + i] = static_cast<unsigned char>(low >> (56 - 8 * i));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the standard's variant
    std::string text;
    text.reserve(36);
    char hex[3];
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        text += hex;
    }
    return text;
}

std::string EventIds::NewId() { return NewId(Engine::Runtime::Current().Random()); }

// Checks the shape only, hex digits in either case and four hyphens; the version and variant bits
// are not looked at.
bool EventIds::IsId(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string EventIds::InstallId(const std::filesystem::path& file) {
    if (auto stored = Engine::Files::ReadAll(file)) {
        // The file is written with a closing newline, which would make 37 characters and fail
        // IsId, so trailing white space goes first.
        std::string id = *stored;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (IsId(id)) return id;
    }
    std::error_code ec;
    Engine::Files::CreatePrivateFolders(file.parent_path(), ec);
    std::string id = NewId();
    if (!Engine::Files::WriteAtomically(file, id + "\n")) return {};
    return id;
}

std::filesystem::path EventIds::InstallFile() { return Outbox::InDataFolder(INSTALL_FILE); }

}  // namespace Orvik::Global::Analytics
