/*
 * Keeps all preferences in one JSON object in memory, loaded once at construction and written back
 * as a whole file after each change. Getters read only that object and return the fallback when a
 * key is missing or holds another type. The Prefs functions forward to the store of the current
 * runtime, so they need one to exist.
 */
#include "engine/Prefs.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

Preferences::Preferences(std::filesystem::path folder) : file_(std::move(folder) / FILE_NAME) { Load(); }

void Preferences::Load() {
    auto text = Files::ReadAll(file_);
    // No readable file leaves the empty object from the member initialiser, so every getter gives
    // its fallback.
    if (!text) return;
    try {
        auto parsed = Json::Parse(*text);
        // Valid JSON of another kind, such as an array, is dropped, since the lookups and setters
        // rely on an object with string keys.
        if (parsed.is_object()) values_ = std::move(parsed);
    } catch (const std::exception& e) {
        Log::Warning("[Prefs] ignoring unreadable " + file_.string() + ": " + e.what());
    }
}

void Preferences::Save() const {
    std::string error;
    // A failed write is only logged: the new value stays in memory and goes out with the next
    // successful save.
    if (!Files::WriteAtomically(file_, values_.dump(2), &error)) Log::Error("[Prefs] " + error);
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(std::string(key)); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(std::string(key));
    // A stored 2.5 gives the fallback here rather than 2.
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(std::string(key));
    // Accepts integers as well, so a value stored by SetInt as 3 reads back as 3.0.
    return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(std::string(key));
    return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    Save();
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
    Save();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    Save();
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves the file untouched.
    if (values_.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
    values_ = nlohmann::ordered_json::object();
    Save();
}

namespace Prefs {
namespace {
// Looked up on each call rather than kept, so a new runtime's store is used at once.
Preferences& Store() { return Runtime::Current().Prefs(); }
}  // namespace
bool HasKey(std::string_view key) { return Store().HasKey(key); }
int GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Store().GetString(key, fallback); }
void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void DeleteAll() { Store().DeleteAll(); }
}  // namespace Prefs

}  // namespace Engine
