/*
 * Walks a JSON document through small readers: Key, OptionalKey and Items return child readers
 * that point into the same document with a longer path, and the typed getters check the kind
 * before converting. Paths grow by ".key" or "[i]", so data, map, tiles and item 2 give
 * data.map.tiles[2]. Each reader holds a bare pointer, so the document must outlive them all.
 */
#include "Levels/JsonReader.h"

#include <limits>

#include "engine/Assets.h"

namespace Orvik::Levels {

JsonReader::JsonReader(const Json& json, std::string source, std::string path)
    : json_(&json), source_(std::move(source)), path_(std::move(path)) {}

std::string JsonReader::Where() const {
    if (source_.empty()) return path_.empty() ? "(root)" : path_;
    return path_.empty() ? source_ : source_ + " (" + path_ + ")";
}

void JsonReader::Fail(const std::string& problem) const {
    throw std::invalid_argument(Where() + ": " + problem);
}

JsonReader JsonReader::Key(std::string_view key) const {
    if (!json_->is_object()) Fail("expected an object");
    auto it = json_->find(key);
    if (it == json_->end()) throw std::out_of_range(Where() + ": missing key \"" + std::string(key) + "\"");
    return JsonReader(*it, source_, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

// Only an absent key gives nothing: a value that is not an object still throws, and a key holding
// null counts as present, so a typed read of it then fails.
std::optional<JsonReader> JsonReader::OptionalKey(std::string_view key) const {
    if (!json_->is_object()) Fail("expected an object");
    if (!json_->contains(key)) return std::nullopt;
    return Key(key);
}

std::vector<JsonReader> JsonReader::Items() const {
    if (!json_->is_array()) Fail("expected an array");
    std::vector<JsonReader> items;
    items.reserve(json_->size());
    for (std::size_t i = 0; i < json_->size(); ++i)
        items.emplace_back((*json_)[i], source_, path_ + "[" + std::to_string(i) + "]");
    return items;
}

std::int32_t JsonReader::Int() const {
    if (!json_->is_number_integer()) Fail("expected an integer");
    const auto value = json_->get<std::int64_t>();
    // The unsigned value is tested first because the signed copy can wrap: 18446744073709551615
    // becomes -1 as int64 and would pass the range test below.
    if (json_->is_number_unsigned() && json_->get<std::uint64_t>() > static_cast<std::uint64_t>(
                                                                         std::numeric_limits<std::int32_t>::max()))
        Fail("integer out of range");
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Fail("integer out of range");
    return static_cast<std::int32_t>(value);
}

// Integers are accepted too, so an authored 1 reads as 1.0.
float JsonReader::Float() const {
    if (!json_->is_number()) Fail("expected a number");
    return json_->get<float>();
}

bool JsonReader::Bool() const {
    if (!json_->is_boolean()) Fail("expected true or false");
    return json_->get<bool>();
}

std::string JsonReader::String() const {
    if (!json_->is_string()) Fail("expected a string");
    return json_->get<std::string>();
}

Engine::Vec2 JsonReader::Vec2() const {
    // Each element's reader carries its index, so a bad second number is reported at [1] of this
    // place.
    auto items = Items();
    if (items.size() != 2) Fail("expected 2 numbers");
    return {items[0].Float(), items[1].Float()};
}

Engine::Vec2i JsonReader::Vec2i() const {
    auto items = Items();
    if (items.size() != 2) Fail("expected 2 integers");
    return {items[0].Int(), items[1].Int()};
}

Engine::Vec3 JsonReader::Vec3() const {
    auto items = Items();
    if (items.size() != 3) Fail("expected 3 numbers");
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

std::optional<Json> LoadAssetJson(std::string_view resourcePath) { return Engine::Assets::LoadJson(resourcePath); }

}  // namespace Orvik::Levels
