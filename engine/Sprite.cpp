/*
 * Fills and checks RGBA pixel buffers, and keeps a registry that turns named generators into
 * shared, immutable sprites on demand. An entry starts with either a generator (Register) or a
 * finished sprite (Add), and Find is the one place that runs a generator and records the outcome
 * in the entry. MakeAll and MakeNext walk the same map and go through Find, so they share its
 * handling of failures. The free functions at the end forward to the current runtime's registry.
 */
#include "engine/Sprite.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace Engine {

namespace {
// Rounds instead of truncating: 0.5 gives 127.5 and then 128, and a byte read through PixelAt is
// written back as the same byte.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f)); }
}  // namespace

Sprite Sprite::Filled(std::string name, int width, int height, Color color) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.width = width;
    sprite.height = height;
    // A size that is not positive leaves the pixels empty for Problem to report; cast to size_t, a
    // negative one would ask for a huge buffer.
    if (width > 0 && height > 0) {
        sprite.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) sprite.SetPixel(x, y, color);
    }
    return sprite;
}

void Sprite::SetPixel(int x, int y, Color color) {
    // In a sprite 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. An x equal to the
    // width lands on the next row, since at() throws only past the end of the buffer.
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    pixels.at(i) = ToByte(color.r);
    pixels.at(i + 1) = ToByte(color.g);
    pixels.at(i + 2) = ToByte(color.b);
    pixels.at(i + 3) = ToByte(color.a);
}

Color Sprite::PixelAt(int x, int y) const {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {pixels.at(i) / 255.0f, pixels.at(i + 1) / 255.0f, pixels.at(i + 2) / 255.0f, pixels.at(i + 3) / 255.0f};
}

std::string Sprite::Problem() const {
    if (width <= 0 || height <= 0)
        return "size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive";
    // Both sides are positive by now, so the casts keep their values: 2x3 needs 24 bytes.
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (pixels.size() != expected)
        return std::to_string(pixels.size()) + " pixel bytes instead of " + std::to_string(expected);
    // Opposite borders may meet, as 3 + 5 do in a width of 8, but not overlap.
    if (borders.left < 0 || borders.right < 0 || borders.bottom < 0 || borders.top < 0 ||
        borders.left + borders.right > width || borders.bottom + borders.top > height)
        return "borders do not fit the sprite";
    return {};
}

void SpriteRegistry::CheckNew(const std::string& name) const {
    if (name.empty()) throw std::invalid_argument("Sprites: a sprite needs a name");
    if (entries_.count(name)) throw std::invalid_argument("Sprites: \"" + name + "\" is registered already");
}

void SpriteRegistry::Register(std::string name, SpriteGenerator generator) {
    CheckNew(name);
    if (!generator) throw std::invalid_argument("Sprites: \"" + name + "\" has no generator");
    entries_.emplace(std::move(name), Entry{std::move(generator), nullptr});
}

void SpriteRegistry::Add(Sprite sprite) {
    CheckNew(sprite.name);
    if (std::string problem = sprite.Problem(); !problem.empty())
        throw std::invalid_argument("Sprites: \"" + sprite.name + "\": " + problem);
    // Copied first because the sprite, name included, is moved away in the same call that takes
    // the key.
    std::string name = sprite.name;
    entries_.emplace(std::move(name), Entry{nullptr, std::make_shared<const Sprite>(std::move(sprite))});
}

bool SpriteRegistry::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

std::shared_ptr<const Sprite> SpriteRegistry::Find(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    // A map keeps its nodes in place, so this reference and the iterator survive a generator that
    // registers or finds other sprites.
    Entry& entry = it->second;
    if (entry.sprite || entry.failed) return entry.sprite;
    // Marked first: a generator that asks for its own sprite gets nothing
    // instead of recursing for ever.
    entry.failed = true;
    try {
        Sprite sprite = entry.generator();
        sprite.name = it->first;
        // The early return keeps the mark set above, which is what stops a second run.
        if (std::string problem = sprite.Problem(); !problem.empty()) {
            Log::Error("[Sprites] Sprite \"" + it->first + "\" is malformed: " + problem);
            return nullptr;
        }
        entry.sprite = std::make_shared<const Sprite>(std::move(sprite));
        entry.failed = false;
    } catch (const std::exception& e) {
        Log::Error("[Sprites] Making sprite \"" + it->first + "\" failed: " + e.what());
    }
    return entry.sprite;
}

bool SpriteRegistry::IsMade(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.sprite != nullptr;
}

std::size_t SpriteRegistry::MakeAll() {
    std::size_t made = 0;
    for (auto& [name, entry] : entries_)
        if (!entry.sprite && !entry.failed && Find(name)) ++made;
    return made;
}

bool SpriteRegistry::MakeNext() {
    for (auto& [name, entry] : entries_) {
        if (entry.sprite || entry.failed) continue;
        Find(name);
        // True even when the sprite came out badly: Find has marked it failed, so the next call
        // passes over it and a loop on MakeNext still moves forward.
        return true;
    }
    return false;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

namespace Sprites {
void Register(std::string name, SpriteGenerator generator) {
    Runtime::Current().Sprites().Register(std::move(name), std::move(generator));
}
void Add(Sprite sprite) { Runtime::Current().Sprites().Add(std::move(sprite)); }
bool Has(std::string_view name) { return Runtime::Current().Sprites().Has(name); }
std::shared_ptr<const Sprite> Find(std::string_view name) { return Runtime::Current().Sprites().Find(name); }
std::size_t MakeAll() { return Runtime::Current().Sprites().MakeAll(); }
}  // namespace Sprites

}  // namespace Engine
