#pragma once
// Reads authored JSON records field by field. Authored data is trusted, but a
// broken file must still fail with a message a designer can act on, so every
// error names the asset and the place inside it:
//   Levels/1-01 (data.map.tiles[2]): missing key "tileId"
// A missing key throws std::out_of_range; a value of the wrong kind (a string
// where a number belongs, an unknown enum name, a short vector) throws
// std::invalid_argument.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace Orvik::Levels {

using Json = nlohmann::ordered_json;

class JsonReader {
public:
    // `source` names the asset in error messages (its resource path); the
    // reader does not own the JSON value.
    explicit JsonReader(const Json& json, std::string source = {}, std::string path = {});

    JsonReader Key(std::string_view key) const;
    std::optional<JsonReader> OptionalKey(std::string_view key) const;
    // The elements of an array, in authored order.
    std::vector<JsonReader> Items() const;

    std::int32_t Int() const;
    float Float() const;
    bool Bool() const;
    std::string String() const;
    Engine::Vec2 Vec2() const;
    Engine::Vec2i Vec2i() const;
    Engine::Vec3 Vec3() const;

    // An enumeration by name; `parse` gives nothing for an unknown name.
    template <class E, class Parse>
    E Enum(Parse parse, std::string_view typeName) const {
        const std::string name = String();
        if (auto value = parse(name)) return *value;
        Fail("unknown " + std::string(typeName) + " name \"" + name + "\"");
    }

    // Throws std::invalid_argument naming this place.
    [[noreturn]] void Fail(const std::string& problem) const;
    std::string Where() const;

private:
    const Json* json_;
    std::string source_;
    std::string path_;
};

// Loads assets/<resourcePath>.json and reads it with `read`. A missing or
// unparsable asset throws std::runtime_error naming it.
template <class Record, class Read>
Record LoadAsset(std::string_view resourcePath, Read read);

std::optional<Json> LoadAssetJson(std::string_view resourcePath);

template <class Record, class Read>
Record LoadAsset(std::string_view resourcePath, Read read) {
    auto json = LoadAssetJson(resourcePath);
    if (!json) throw std::runtime_error("Can't load asset \"" + std::string(resourcePath) + "\"");
    return read(JsonReader(*json, std::string(resourcePath)));
}

}  // namespace Orvik::Levels
