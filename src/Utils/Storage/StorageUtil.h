#pragma once
// Whole records kept as files under one folder of the player's data folder.
// Two forms: readable indented JSON, and a BSON document followed by its
// SHA-256 digest, whose load refuses a file changed outside the game. No save
// or load failure ever reaches the caller: it is logged, and a failed load
// gives no record, so the caller falls back to defaults. A hashed file that
// is refused is kept aside as "<file>.bad" rather than lost to the next save.

#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvik::Utils::Storage {

// A record StorageUtil can keep: it converts to and from ordered JSON through
// to_json/from_json beside it (only the members it means to store, under
// their stored names), can be created empty to be read into, and gives the
// text the load line shows for it.
template <typename T>
concept StorableRecord = std::is_default_constructible_v<T> && requires(const T& record) {
    { record.ToString() } -> std::convertible_to<std::string>;
};

class StorageUtil {
public:
    static constexpr const char* EXTENSION_FILE = ".save";
    // Added to a refused hashed file's name when it is kept aside.
    static constexpr const char* REFUSED_SUFFIX = ".bad";
    static constexpr std::size_t HASH_SIZE = 32;

    // Throws std::invalid_argument when the name is empty or only white space.
    explicit StorageUtil(std::string folderName);

    // Indented JSON text. A null instance writes nothing and logs nothing.
    // Every save tells whether the record is on disk now (a null one counts
    // as saved), so that a caller can tell the player when it is not.
    template <StorableRecord T>
    bool Save(const T* instance, std::string_view relativePath) const {
        if (!instance) return true;
        return WriteFile(relativePath, [instance] { return nlohmann::ordered_json(*instance).dump(2); });
    }

    // Nothing when there is no file or it cannot be read.
    template <StorableRecord T>
    std::unique_ptr<T> Load(std::string_view relativePath) const {
        return ReadRecord<T>(relativePath, Form::Json);
    }

    // One BSON document followed by the 32 raw bytes of its SHA-256 digest.
    template <StorableRecord T>
    bool SaveBinaryWithHash(const T* instance, std::string_view relativePath) const {
        if (!instance) return true;
        return WriteFile(relativePath, [instance] {
            std::vector<std::uint8_t> bson = nlohmann::ordered_json::to_bson(nlohmann::ordered_json(*instance));
            return WithDigest(bson);
        });
    }

    // Nothing when there is no file, it cannot be read or its digest does not match.
    template <StorableRecord T>
    std::unique_ptr<T> LoadBinaryWithHash(std::string_view relativePath) const {
        return ReadRecord<T>(relativePath, Form::HashedBson);
    }

    void ClearData(std::string_view relativePath) const;
    // Removes the temporary files that saves interrupted by a crash left in
    // the storage folder ("<file>.save.XXXXXX.tmp"); only the one copy of the
    // game that owns the folder may, while no save of its own is under way.
    void RemoveLeftovers() const;
    // Removes the whole storage folder with everything in it.
    void ClearAll() const;

    static bool CompareHashes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
    // Lower-case hexadecimal, two digits per byte, no separators.
    static std::string HashToString(std::span<const std::uint8_t> bytes);

    // While writes are disabled (another copy of the game owns the data
    // folder), saves and deletes are skipped with a log line naming `reason`,
    // and loads keep refused files where they are.
    void DisableWrites(std::string reason) { writesDisabled_ = std::move(reason); }
    // Why writes are disabled; empty while they are not.
    const std::string& WritesDisabled() const { return writesDisabled_; }

    const std::string& FolderName() const { return folderName_; }
    // <data folder>/<folder name>/<relative path>.save
    std::filesystem::path FilePath(std::string_view relativePath) const;

private:
    enum class Form { Json, HashedBson };

    template <typename T>
    std::unique_ptr<T> ReadRecord(std::string_view relativePath, Form form) const {
        std::filesystem::path path = FilePath(relativePath);
        std::unique_ptr<T> record;
        const bool read = ReadFile(path, form, [&record](const nlohmann::ordered_json& document) {
            // A document that is JSON null is a stored null record, not a fault.
            if (document.is_null()) return;
            auto read = std::make_unique<T>();
            document.get_to(*read);
            record = std::move(read);
        });
        if (!read && form == Form::HashedBson) KeepAside(path);
        LogLoaded(path, record ? std::string(record->ToString()) : std::string("null"));
        return record;
    }

    // The serializer may throw; the file is written only once it is done.
    bool WriteFile(std::string_view relativePath, const std::function<std::string()>& serialize) const;
    // Calls `read` with the stored document; logs any failure, its own or
    // read's. False when a file is there but was refused.
    bool ReadFile(const std::filesystem::path& path, Form form,
                  const std::function<void(const nlohmann::ordered_json&)>& read) const;
    static void LogLoaded(const std::filesystem::path& path, const std::string& instance);
    // False (with a log line) while writes are disabled.
    bool MayWrite(const std::filesystem::path& path) const;
    void KeepAside(const std::filesystem::path& path) const;
    static std::string WithDigest(const std::vector<std::uint8_t>& document);

    std::string folderName_;
    std::string writesDisabled_;
};

}  // namespace Orvik::Utils::Storage
