/*
 * Keeps records as files in one folder, as JSON or as BSON with a digest at the end. The header's
 * templates convert the records and hand callbacks to WriteFile and ReadFile, which do the disk
 * work and turn exceptions into a logged false. When a hashed load returns false, ReadRecord calls
 * KeepAside to rename the file. The reason text in `writesDisabled_` is shared by saves, deletes
 * and KeepAside: while it is not empty, they leave the disk as it is.
 */
#include "Utils/Storage/StorageUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <system_error>

#include "engine/App.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "Utils/Storage/Sha256.h"

namespace Orvik::Utils::Storage {

namespace {

constexpr const char* SAVE_FAILED = "[Storage] An error occured while saving instance to disk.";
constexpr const char* LOAD_FAILED = "[Storage] An error occured while loading instance from disk.";

// True for an empty string too, as all_of holds on an empty range. The cast matters: isspace is
// undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// "Is there a file" as the loads and the delete mean it: a folder of that
// name is not one.
bool FileExists(const std::filesystem::path& path) {
    // The error code keeps a failed query from throwing; such a path counts as having no file.
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// Only a view: `text` must outlive it unchanged.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

StorageUtil::StorageUtil(std::string folderName) : folderName_(std::move(folderName)) {
    // Checks the member, since the argument has been moved from by now.
    if (IsBlank(folderName_)) throw std::invalid_argument("Storage folder name is invalid.");
}

std::filesystem::path StorageUtil::FilePath(std::string_view relativePath) const {
    std::filesystem::path path = Engine::App::DataFolder() / folderName_ / std::filesystem::path(relativePath);
    // Appended to the name rather than set as its extension, so a dot in the name survives: "a.b"
    // becomes "a.b.save".
    path += EXTENSION_FILE;
    return path;
}

bool StorageUtil::MayWrite(const std::filesystem::path& path) const {
    if (writesDisabled_.empty()) return true;
    Engine::Log::Warning("[Storage] Saving is disabled (" + writesDisabled_ + "): " + path.string() + " is left as it is");
    return false;
}

void StorageUtil::KeepAside(const std::filesystem::path& path) const {
    // Returns without a log line, unlike MayWrite: a load is no attempt to write.
    if (!writesDisabled_.empty()) return;
    std::filesystem::path aside = path;
    aside += REFUSED_SUFFIX;
    std::error_code ec;
    // Replaces an older file of that name, so only the latest refused copy is kept. A failure here
    // is only logged and the load goes on.
    std::filesystem::rename(path, aside, ec);
    if (ec) Engine::Log::Error("[Storage] Cannot keep the refused file " + path.string() + " aside: " + ec.message());
    else Engine::Log::Warning("[Storage] Refused file kept aside as " + aside.string());
}

bool StorageUtil::WriteFile(std::string_view relativePath, const std::function<std::string()>& serialize) const {
    try {
        std::filesystem::path path = FilePath(relativePath);
        // Asked before serializing, so a disabled save does no conversion work.
        if (!MayWrite(path)) return false;
        std::string bytes = serialize();
        // Written beside the old file and renamed over it: an interrupted save
        // (crash, full disk) keeps the previous save instead of a broken one.
        std::string error;
        if (!Engine::Files::WriteAtomically(path, bytes, &error)) {
            Engine::Log::Error(SAVE_FAILED + error);
            return false;
        }
        Engine::Log::Info("[Storage] Object serialized to " + path.string());
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(SAVE_FAILED + std::string(e.what()));
        return false;
    }
}

bool StorageUtil::ReadFile(const std::filesystem::path& path, Form form,
                           const std::function<void(const nlohmann::ordered_json&)>& read) const {
    // A missing file is not a refusal: true without calling `read` leaves the record null, and
    // nothing is set aside.
    if (!FileExists(path)) return true;
    try {
        std::string error;
        std::optional<std::string> bytes = Engine::Files::ReadAll(path, &error);
        if (!bytes) throw std::runtime_error(error);
        if (form == Form::Json) {
            read(Engine::Json::Parse(*bytes));
            return true;
        }
        // Must come before the subtraction below, which would wrap around for a shorter file. A
        // 100-byte file splits into a 68-byte document and a 32-byte digest.
        if (bytes->size() < HASH_SIZE)
            throw std::runtime_error("file of " + std::to_string(bytes->size()) + " bytes is shorter than its " +
                                     std::to_string(HASH_SIZE) + "-byte digest");
        std::span<const std::uint8_t> all = AsBytes(*bytes);
        std::span<const std::uint8_t> document = all.first(all.size() - HASH_SIZE);
        std::span<const std::uint8_t> stored = all.last(HASH_SIZE);
        // A changed file is refused without an error: the caller starts from
        // defaults, and the file is kept aside.
        if (!CompareHashes(stored, Sha256(document))) return false;
        // The digest proves nothing about who wrote the file (anyone can
        // compute one), so the document is read with the same limits as any
        // file from outside.
        read(Engine::Json::ParseBson(document));
        return true;
    } catch (const std::exception& e) {
        // Also reached when the digest matches but parsing or the record's own conversion throws;
        // a hashed file is then kept aside as well.
        Engine::Log::Error(LOAD_FAILED + std::string(e.what()));
        return false;
    }
}

void StorageUtil::LogLoaded(const std::filesystem::path& path, const std::string& instance) {
    Engine::Log::Info("[Storage] Loaded from: " + path.string() + ", instance: " + instance);
}

std::string StorageUtil::WithDigest(const std::vector<std::uint8_t>& document) {
    auto digest = Sha256(document);
    // The string serves as a byte buffer here: built from iterators, it keeps zero bytes. The
    // digest covers the document alone, as ReadFile checks it.
    std::string bytes(document.begin(), document.end());
    bytes.append(digest.begin(), digest.end());
    return bytes;
}

void StorageUtil::ClearData(std::string_view relativePath) const {
    std::filesystem::path path = FilePath(relativePath);
    if (!MayWrite(path)) return;
    if (!FileExists(path)) {
        Engine::Log::Warning("[Storage] Trying to delete unexisting file: " + path.string());
        return;
    }
    std::error_code ec;
    // remove returns false with no error code if the file vanished after the check above; that is
    // logged as an error too.
    if (!std::filesystem::remove(path, ec) || ec) {
        Engine::Log::Error("[Storage] An error occured while deleting file: " + path.string() + ": " + ec.message());
        return;
    }
    Engine::Log::Info("[Storage] File deleted: " + path.string());
}

void StorageUtil::RemoveLeftovers() const {
    if (!writesDisabled_.empty()) return;
    // "<name>.save" + ".XXXXXX.tmp", as Engine::Files::WriteAtomically names them.
    const std::string save = std::string(EXTENSION_FILE) + ".";
    const std::size_t tail = std::string(".XXXXXX.tmp").size();
    std::error_code ec;
    // A missing folder sets `ec` at once and the loop never runs; a failed step ends the walk
    // early.
    for (std::filesystem::recursive_directory_iterator it(Engine::App::DataFolder() / folderName_, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The dot after "save" is counted in both `save` (6) and `tail` (11), hence the 1 in each
        // sum. "DAT.save.Ab12Cd.tmp" has 19 characters, more than 16, and is compared from 19 - 11
        // - 6 + 1 = 3, where ".save." starts. At least one character must stand before it.
        const bool leftover = name.size() > tail + save.size() - 1 && name.ends_with(".tmp") &&
                              name.compare(name.size() - tail - save.size() + 1, save.size(), save) == 0;
        if (!leftover || !it->is_regular_file()) continue;
        std::error_code ignored;
        if (std::filesystem::remove(it->path(), ignored))
            Engine::Log::Info("[Storage] Removed a save interrupted earlier: " + it->path().string());
    }
}

void StorageUtil::ClearAll() const {
    // Given the folder itself, as FilePath would add the file extension.
    if (!MayWrite(Engine::App::DataFolder() / folderName_)) return;
    std::error_code ec;
    std::filesystem::remove_all(Engine::App::DataFolder() / folderName_, ec);
}

bool StorageUtil::CompareHashes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // The sizes are compared first because this form of std::equal takes no end for `b` and would
    // read past a shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::string StorageUtil::HashToString(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: 0x4F gives "4f".
        text += DIGITS[b >> 4];
        text += DIGITS[b & 0x0F];
    }
    return text;
}

}  // namespace Orvik::Utils::Storage
