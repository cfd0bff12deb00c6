/*
 * Drives StorageUtil through real files in a temporary folder and checks what lands on disk, what
 * comes back and which log lines appear. A small record is saved as indented JSON or as a BSON
 * document followed by its SHA-256 digest, then compared with expected bytes written out by hand.
 * Other tests damage, truncate, over-nest or replace those files and expect a null result with a
 * fixed sequence of log lines. The log capture is shared state within a test, so tests clear it
 * before a step whose lines they compare as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Utils/Storage/StorageUtil.h"
#include <openssl/evp.h>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/support/TempFolder.h"
#include "engine/support/WritesFailPast.h"

using Orvik::Utils::Storage::StorageUtil;
namespace fs = std::filesystem;

namespace {

// A record with one member of every kind the stored forms know.
struct Probe {
    std::int32_t Count = 0;
    bool On = false;
    std::string Name;
    std::optional<std::string> Gone;
    std::vector<std::int32_t> Items;

    // The load line in the log ends with this text, or with "null" when no record came back.
    std::string ToString() const { return "Probe"; }
    // Compares all five members, so a round trip that loses one of them fails the test.
    bool operator==(const Probe&) const = default;
};

// ordered_json keeps keys in the order they are inserted, and both PROBE_BSON and PROBE_JSON
// depend on it. Moving a member here changes the stored bytes and the digest.
void to_json(nlohmann::ordered_json& json, const Probe& p) {
    json = {{"Count", p.Count}, {"On", p.On}, {"Name", p.Name}};
    // A missing value is still written, as an explicit null, because from_json looks the key up
    // with at(), which throws when it is absent. Both arms are wrapped so that the conditional has
    // one type.
    json["Gone"] = p.Gone ? nlohmann::ordered_json(*p.Gone) : nlohmann::ordered_json(nullptr);
    json["Inner"] = {{"Items", p.Items}};
}

// at() throws on a missing key or on a value that is not an object, and get_to() throws when a
// string stands where a number belongs. The refusal tests rely on these exceptions to turn away
// documents of the wrong shape.
void from_json(const nlohmann::ordered_json& json, Probe& p) {
    json.at("Count").get_to(p.Count);
    json.at("On").get_to(p.On);
    json.at("Name").get_to(p.Name);
    // Null leaves the member as it was, so the result is right only for a freshly constructed
    // Probe, whose Gone is already empty.
    if (!json.at("Gone").is_null()) p.Gone = json.at("Gone").get<std::string>();
    json.at("Inner").at("Items").get_to(p.Items);
}

// PROBE_BSON, PROBE_DIGEST and PROBE_JSON all spell out this one value, so a change here must be
// carried into all three. The -2 shows sign and byte order: in BSON it is FE FF FF FF.
Probe SampleProbe() { return Probe{-2, true, "ab", std::nullopt, {7, 8}}; }

// SampleProbe() as a BSON document, element by element.
const std::vector<std::uint8_t> PROBE_BSON = {
    0x4E, 0x00, 0x00, 0x00,                                           // total length 78
    0x10, 'C', 'o', 'u', 'n', 't', 0x00, 0xFE, 0xFF, 0xFF, 0xFF,      // int32 -2
    0x08, 'O', 'n', 0x00, 0x01,                                       // boolean true
    0x02, 'N', 'a', 'm', 'e', 0x00, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 0x00,  // string "ab"
    0x0A, 'G', 'o', 'n', 'e', 0x00,                                   // null
    0x03, 'I', 'n', 'n', 'e', 'r', 0x00,                              // embedded document
    0x1F, 0x00, 0x00, 0x00,                                           //   its length 31
    0x04, 'I', 't', 'e', 'm', 's', 0x00,                              //   array
    0x13, 0x00, 0x00, 0x00,                                           //     its length 19
    0x10, '0', 0x00, 0x07, 0x00, 0x00, 0x00,                          //     "0": 7
    0x10, '1', 0x00, 0x08, 0x00, 0x00, 0x00,                          //     "1": 8
    0x00,                                                             //   end of array
    0x00,                                                             // end of Inner
    0x00,                                                             // end of document
};
// SHA-256 of PROBE_BSON, computed outside the game.
const char* PROBE_DIGEST = "75e7d52c9e9800ea0baf12211d8c4ead08763951c16b23b7ff3eca84e5d2692c";

// Compared with the whole file, so the two-space indent, the key order and the absence of a final
// newline all count.
const char* PROBE_JSON = R"({
  "Count": -2,
  "On": true,
  "Name": "ab",
  "Gone": null,
  "Inner": {
    "Items": [
      7,
      8
    ]
  }
})";

// Both texts are beginnings of a log line: the error's own message follows directly. They must
// match the logged text letter for letter.
const std::string SAVE_FAILED = "[Storage] An error occured while saving instance to disk.";
const std::string LOAD_FAILED = "[Storage] An error occured while loading instance from disk.";

// The conversion to an unsigned byte wraps modulo 256, so a char holding -2 becomes 0xFE even
// where char is signed.
std::vector<std::uint8_t> AsVector(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

class Storage : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The folder must come before the
    // runtime, which takes its path, and so it also outlives it.
    TestSupport::TempFolder folder;
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
    StorageUtil storage{"Data"};
    Engine::LogCapture log;

    // Builds the path by hand instead of asking storage.FilePath, so a change in the layout on
    // disk is noticed. "a/b/c" becomes Data/a/b/c.save under the temporary folder.
    fs::path FileOf(const std::string& relative) const { return folder.Path() / "Data" / (relative + ".save"); }
    std::string Read(const std::string& relative) const {
        return Engine::Files::ReadAll(FileOf(relative)).value_or("<no file>");
    }
    void Write(const std::string& relative, const std::string& bytes) const {
        // A fatal assertion leaves only this helper; the calling test runs on. Some tests write
        // before any save, so this also counts on WriteAtomically to create the Data folder.
        ASSERT_TRUE(Engine::Files::WriteAtomically(FileOf(relative), bytes));
    }
    std::string LoadedLine(const std::string& relative, const std::string& instance) const {
        return "[Storage] Loaded from: " + FileOf(relative).string() + ", instance: " + instance;
    }
    std::string KeptAsideLine(const std::string& relative) const {
        // The suffix is added to the full name, so F.save becomes F.save.bad.
        return "[Storage] Refused file kept aside as " + FileOf(relative).string() + ".bad";
    }
    std::string SavedLine(const std::string& relative) const {
        return "[Storage] Object serialized to " + FileOf(relative).string();
    }
};

TEST(StorageFolder, BlankNamesAreRefused) {
    for (const char* name : {"", "   ", "\t\n"}) {
        try {
            StorageUtil refused(name);
            ADD_FAILURE() << "accepted '" << name << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Storage folder name is invalid.");
        }
    }
    TestSupport::TempFolder folder;
    Engine::Runtime runtime({.dataFolder = folder.Path()});
    // Only wholly blank names are refused. Blanks around a real name are accepted and kept, as the
    // path below shows.
    StorageUtil accepted(" Data ");
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "the constructor must not touch the disk";
    EXPECT_EQ(accepted.FilePath("a/SET"), folder.Path() / " Data " / "a" / "SET.save");
}

TEST_F(Storage, MissingFileLoadsNothingWithOnlyTheLoadLine) {
    EXPECT_EQ(storage.Load<Probe>("SET"), nullptr);
    EXPECT_EQ(storage.LoadBinaryWithHash<Probe>("DAT"), nullptr);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{LoadedLine("SET", "null"), LoadedLine("DAT", "null")}));
    // Looking for a file must not create the folder it would be in.
    EXPECT_FALSE(fs::exists(folder.Path() / "Data"));
}

TEST_F(Storage, JsonIsIndentedAndRoundTrips) {
    const Probe probe = SampleProbe();
    storage.Save(&probe, "SET");
    EXPECT_EQ(Read("SET"), PROBE_JSON);
    auto loaded = storage.Load<Probe>("SET");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, probe);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{SavedLine("SET"), LoadedLine("SET", "Probe")}));
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
}

TEST_F(Storage, HashedFormIsTheBsonDocumentAndItsDigest) {
    const Probe probe = SampleProbe();
    storage.SaveBinaryWithHash(&probe, "DAT");
    const std::string file = Read("DAT");
    // 78 bytes of document and 32 of digest make 110.
    ASSERT_EQ(file.size(), PROBE_BSON.size() + StorageUtil::HASH_SIZE);
    EXPECT_EQ(AsVector(file.substr(0, PROBE_BSON.size())), PROBE_BSON);
    EXPECT_EQ(StorageUtil::HashToString(AsVector(file.substr(PROBE_BSON.size()))), PROBE_DIGEST);

    auto loaded = storage.LoadBinaryWithHash<Probe>("DAT");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, probe);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{SavedLine("DAT"), LoadedLine("DAT", "Probe")}));
}

TEST_F(Storage, ChangingAnyByteOfAHashedFileRefusesItQuietly) {
    const Probe probe = SampleProbe();
    storage.SaveBinaryWithHash(&probe, "DAT");
    const std::string original = Read("DAT");
    const std::size_t n = PROBE_BSON.size();
    // Length prefix, an element type, a name, a value, the document's last
    // byte, and the first and last byte of the digest.
    for (std::size_t offset : {std::size_t{0}, std::size_t{4}, std::size_t{6}, std::size_t{12}, n - 1, n, n + 31}) {
        std::string changed = original;
        // Flipping the lowest bit is certain to change the byte. At offset 12, inside Count's
        // value, -2 becomes -258: still a well-formed document, which only the digest can expose.
        changed[offset] = static_cast<char>(changed[offset] ^ 0x01);
        Write("DAT", changed);
        log.Clear();
        EXPECT_EQ(storage.LoadBinaryWithHash<Probe>("DAT"), nullptr) << "offset " << offset;
        // A digest that does not match gives no error line, unlike a document that matches its
        // digest but cannot be read.
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{KeptAsideLine("DAT"), LoadedLine("DAT", "null")}))
            << "offset " << offset;
        for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
        // The refused file waits beside the saves instead of being lost to the next one.
        EXPECT_FALSE(fs::exists(FileOf("DAT")));
        // Each round replaces the .bad file of the round before, so its content must be this
        // round's bytes.
        EXPECT_EQ(Engine::Files::ReadAll(FileOf("DAT").string() + ".bad").value_or(""), changed);
    }
}

// Objects in objects, `depth` deep: {"a": {"a": ... {} ...}}, as BSON.
std::string NestedBson(int depth) {
    // All length prefixes and names come first, then all the terminating zeros together, because
    // every inner document ends right where its parent does.
    std::string prefix;
    for (int level = depth; level > 1; --level) {
        // An empty document takes 5 bytes, and each level around it adds 8: a length of 4, a type
        // byte, "a" with its zero, and an end byte. Depth 3 gives the lengths 21, 13 and 5.
        const std::int32_t size = 5 + 8 * (level - 1);
        // Copies the integer as it lies in memory, which is BSON's little-endian order only on a
        // little-endian machine.
        prefix.append(reinterpret_cast<const char*>(&size), 4);
        // The literal is split because "\x03a" would be read as one hex escape. The explicit
        // length 3 keeps the zero that ends the name.
        prefix += std::string("\x03" "a\0", 3);
    }
    const std::int32_t innermost = 5;
    prefix.append(reinterpret_cast<const char*>(&innermost), 4);
    return prefix + std::string(static_cast<std::size_t>(depth), '\0');
}

std::string WithDigestOf(const std::string& document) {
    // Anyone can compute the digest; it proves nothing about who wrote the file.
    std::string file = document;
    unsigned char digest[32];
    unsigned int size = 0;
    EVP_Digest(document.data(), document.size(), digest, &size, EVP_sha256(), nullptr);
    file.append(reinterpret_cast<const char*>(digest), size);
    return file;
}

// A document nested far deeper than any record would exhaust the stack of a
// reader that recurses per level; it is refused like any unreadable file.
TEST_F(Storage, DocumentsNestedTooDeeplyAreRefusedAndKeptAside) {
    // Proves the builder on a small case first; malformed bytes would be refused for another
    // reason and the depth cases would show nothing.
    ASSERT_EQ(nlohmann::ordered_json::from_bson(NestedBson(3)).dump(), R"({"a":{"a":{}}})");
    const struct {
        const char* what;
        bool hashed;
        std::string bytes;
    } cases[] = {
        {"hashed, 5000 levels", true, WithDigestOf(NestedBson(5000))},
        {"hashed, 50000 levels", true, WithDigestOf(NestedBson(50000))},
        {"hashed, one past the limit", true, WithDigestOf(NestedBson(Engine::Json::MAX_DEPTH + 1))},
        {"JSON, 100000 levels", false, std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const auto& c : cases) {
        Write("F", c.bytes);
        log.Clear();
        const bool loaded = c.hashed ? storage.LoadBinaryWithHash<Probe>("F") != nullptr : storage.Load<Probe>("F") != nullptr;
        EXPECT_FALSE(loaded) << c.what;
        ASSERT_FALSE(log.Lines().empty()) << c.what;
        // The message must be the depth error itself, so a refusal for some other cause does not
        // pass.
        EXPECT_EQ(log.Texts()[0], LOAD_FAILED + Engine::Json::TooDeep().what()) << c.what;
        EXPECT_EQ(fs::exists(FileOf("F").string() + ".bad"), c.hashed) << c.what;
        // Without this, the copy left by the hashed rows would make the JSON row, which expects
        // none, fail. Removing a file that is not there is no error.
        fs::remove(FileOf("F").string() + ".bad");
    }
    // As deep as the limit still reads (and fails only for not being a Probe).
    Write("F", WithDigestOf(NestedBson(Engine::Json::MAX_DEPTH)));
    log.Clear();
    EXPECT_EQ(storage.LoadBinaryWithHash<Probe>("F"), nullptr);
    // The document has no "Count", so reading still fails, but with a different message.
    EXPECT_FALSE(log.Contains(Engine::Json::TooDeep().what()));
}

// A record of another shape: the same member name with another type.
struct Other {
    std::string Count = "many";
    std::string ToString() const { return "Other"; }
};

// Gives a document whose digest is correct while its Count is text, so that only the conversion to
// Probe can refuse it.
void to_json(nlohmann::ordered_json& json, const Other& o) { json = {{"Count", o.Count}}; }

TEST_F(Storage, UnreadableFilesLoadNothingAfterAnErrorLine) {
    auto expectRefused = [this](const std::string& what, bool hashed) {
        // Also drops the line logged by a save made just before the call, so the counts below
        // cover the load alone.
        log.Clear();
        const bool loaded = hashed ? storage.LoadBinaryWithHash<Probe>("F") != nullptr : storage.Load<Probe>("F") != nullptr;
        // Hashed files log the error, the kept-aside line and the load line; JSON files log the
        // first and the last.
        EXPECT_FALSE(loaded) << what;
        // A refused hashed file is kept aside; a JSON one stays where it is.
        ASSERT_EQ(log.Lines().size(), hashed ? 3u : 2u) << what;
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error) << what;
        // rfind with position 0 tests whether the line starts with the prefix.
        EXPECT_EQ(log.Texts()[0].rfind(LOAD_FAILED, 0), 0u) << what << ": " << log.Texts()[0];
        EXPECT_GT(log.Texts()[0].size(), LOAD_FAILED.size()) << what << ": the error's own message follows";
        if (hashed) {
            EXPECT_EQ(log.Texts()[1], KeptAsideLine("F")) << what;
        }
        EXPECT_EQ(log.Texts().back(), LoadedLine("F", "null")) << what;
        EXPECT_EQ(fs::exists(FileOf("F")), !hashed) << what;
    };

    // SHA-256 of no bytes: the digest matches, but an empty buffer is no document.
    std::string digestOfNothing;
    const std::string hex = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    // Two hex digits make one byte, so 64 digits give a file of 32 bytes: a digest with no
    // document before it.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        digestOfNothing += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));

    // The first three files are shorter than the 32 bytes of a digest, so no document can be split
    // off from them.
    const struct {
        const char* what;
        bool hashed;
        std::string bytes;
    } cases[] = {
        {"empty hashed file", true, ""},
        {"one byte", true, "x"},
        {"31 bytes", true, std::string(31, '\x10')},
        {"digest of nothing", true, digestOfNothing},
        {"broken JSON", false, "{"},
        {"JSON list", false, "[1]"},
        {"JSON number", false, "42"},
        {"wrong member type", false, R"({"Count": "many", "On": true, "Name": "", "Gone": null, "Inner": {"Items": []}})"},
        {"two documents", false, "{} {}"},
    };
    for (const auto& c : cases) {
        Write("F", c.bytes);
        expectRefused(c.what, c.hashed);
    }

    // The digest matches, but the document does not hold a Probe.
    const Other other;
    storage.SaveBinaryWithHash(&other, "F");
    expectRefused("hashed document of another shape", true);
}

TEST_F(Storage, NullRecordsAreNeitherWrittenNorAnError) {
    // The pointer needs a type so that the template knows which record it is given.
    const Probe* none = nullptr;
    storage.Save(none, "SET");
    storage.SaveBinaryWithHash(none, "DAT");
    EXPECT_FALSE(fs::exists(folder.Path() / "Data"));
    EXPECT_TRUE(log.Lines().empty());

    // A stored JSON null is a null record, read without complaint.
    Write("SET", "null");
    // from_json would throw on a null value, so the null has to be recognised before any
    // conversion for the log to stay free of errors.
    EXPECT_EQ(storage.Load<Probe>("SET"), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{LoadedLine("SET", "null")});
}

TEST_F(Storage, SavesCreateMissingFoldersAndReplaceEarlierFiles) {
    Probe probe = SampleProbe();
    // Nine items make the first files longer than their replacements, so an overwrite that left
    // the old tail in place would show in the content and size checks.
    probe.Items = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    storage.Save(&probe, "a/b/c");
    storage.SaveBinaryWithHash(&probe, "a/b/d");
    EXPECT_TRUE(fs::is_regular_file(FileOf("a/b/c")));
    EXPECT_TRUE(fs::is_regular_file(FileOf("a/b/d")));

    const Probe shorter = SampleProbe();
    storage.Save(&shorter, "a/b/c");
    storage.SaveBinaryWithHash(&shorter, "a/b/d");
    EXPECT_EQ(Read("a/b/c"), PROBE_JSON);
    EXPECT_EQ(Read("a/b/d").size(), PROBE_BSON.size() + 32);
    EXPECT_EQ(*storage.LoadBinaryWithHash<Probe>("a/b/d"), shorter);
    // Nothing is left beside the saves.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "Data" / "a" / "b"))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    // Two names alone: no temporary file from writing and no .bad copy.
    EXPECT_EQ(names, (std::vector<std::string>{"c.save", "d.save"}));
}

TEST_F(Storage, AFailedSaveKeepsThePreviousFile) {
    const Probe first = SampleProbe();
    storage.Save(&first, "SET");
    storage.SaveBinaryWithHash(&first, "DAT");
    Probe second = first;
    // A different Count lets the final loads tell the kept record from one that slipped through.
    second.Count = 99;
    Probe unwritable = first;
    unwritable.Name = "\xFF\xFE";  // not UTF-8: the serializer refuses it

    // The disk is full: every write stops half-way.
    const TestSupport::WritesFailPast full(8);
    const struct {
        const char* what;
        const Probe* record;
        bool hashed;
    } cases[] = {
        {"write fails", &second, false},
        {"hashed write fails", &second, true},
        {"serializer fails", &unwritable, false},
        {"hashed serializer fails", &unwritable, true},
    };
    for (const auto& c : cases) {
        log.Clear();
        if (c.hashed) storage.SaveBinaryWithHash(c.record, "DAT");
        else storage.Save(c.record, "SET");
        // One line means the failure is reported once and no success line follows it.
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error) << c.what;
        EXPECT_EQ(log.Texts()[0].rfind(SAVE_FAILED, 0), 0u) << c.what << ": " << log.Texts()[0];
        EXPECT_GT(log.Texts()[0].size(), SAVE_FAILED.size()) << c.what;
    }
    // The write limit is still in force here; the loads only read.
    EXPECT_EQ(*storage.Load<Probe>("SET"), first);
    EXPECT_EQ(*storage.LoadBinaryWithHash<Probe>("DAT"), first);
}

TEST_F(Storage, ClearingDeletesFilesAndSaysWhatWasThere) {
    const Probe probe = SampleProbe();
    storage.Save(&probe, "SET");
    storage.Save(&probe, "sub/DAT");
    log.Clear();

    storage.ClearData("SET");
    // The second call finds nothing to delete and must say so instead of failing.
    storage.ClearData("SET");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[Storage] File deleted: " + FileOf("SET").string(),
                               "[Storage] Trying to delete unexisting file: " + FileOf("SET").string(),
                           }));
    EXPECT_FALSE(fs::exists(FileOf("SET")));
    EXPECT_TRUE(fs::exists(FileOf("sub/DAT")));

    log.Clear();
    // Removes the Data folder itself, subfolders included, and logs nothing.
    storage.ClearAll();
    EXPECT_FALSE(fs::exists(folder.Path() / "Data"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(StorageHashes, CompareAndPrint) {
    using Bytes = std::vector<std::uint8_t>;
    // Covers a common beginning with different lengths, both ways round, as well as the same bytes
    // in another order. The empty value equals only itself, not a single zero byte.
    const struct {
        Bytes a, b;
        bool equal;
    } cases[] = {
        {{}, {}, true},
        {{1, 2}, {1, 2}, true},
        {{1, 2}, {1, 2, 3}, false},
        {{1, 2, 3}, {1, 2}, false},
        {{1, 2}, {2, 1}, false},
        {{}, {0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(StorageUtil::CompareHashes(c.a, c.b), c.equal);
    // Each byte gives two lowercase digits, so 0x0F prints as "0f" and leading zeros are kept.
    EXPECT_EQ(StorageUtil::HashToString(Bytes{0x00, 0x0F, 0xA0, 0xFF}), "000fa0ff");
    EXPECT_EQ(StorageUtil::HashToString(Bytes{}), "");
}

}  // namespace
