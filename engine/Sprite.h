#pragma once
// Sprites: the named pictures that UI images show. The game draws them in code
// (no art files), so the registry holds generator functions and makes each
// sprite the first time something asks for it, or all of them at once ahead
// of time (MakeAll), when a stall goes unnoticed; the runtime owns the registry.
//
// Pixels are RGBA, 8 bits a channel, rows from the top row down (the order an
// image file is written in). A sprite with borders is a 9-slice picture: the
// corners keep their size, the edges and the middle stretch.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace Engine {

// 9-slice borders in pixels, measured in from each edge.
struct SpriteBorders {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    constexpr bool operator==(const SpriteBorders&) const = default;
};

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
    SpriteBorders borders;

    // A width x height sprite of one colour.
    static Sprite Filled(std::string name, int width, int height, Color color);
    // x from the left, y from the top; no bounds check beyond the vector's.
    void SetPixel(int x, int y, Color color);
    Color PixelAt(int x, int y) const;
    // Empty when the sprite is well formed; else what is wrong with it.
    std::string Problem() const;
};

using SpriteGenerator = std::function<Sprite()>;

class SpriteRegistry {
public:
    SpriteRegistry() = default;
    SpriteRegistry(const SpriteRegistry&) = delete;
    SpriteRegistry& operator=(const SpriteRegistry&) = delete;

    // The generator runs on the first Find of that name; the sprite it makes
    // takes the registered name. Throws std::invalid_argument for an empty or
    // already used name.
    void Register(std::string name, SpriteGenerator generator);
    // A sprite made already. Throws std::invalid_argument for an empty or used
    // name and for a malformed sprite.
    void Add(Sprite sprite);
    bool Has(std::string_view name) const;

    // The sprite, made now if it was not yet. nullptr for an unknown name, and
    // for a generator that threw or made a malformed sprite (logged once; it is
    // not run again).
    std::shared_ptr<const Sprite> Find(std::string_view name);
    // Whether the sprite is made (and well formed) already; asking makes nothing.
    bool IsMade(std::string_view name) const;
    // Makes every registered sprite that is not made yet and has not failed,
    // as Find would; returns how many were made well.
    std::size_t MakeAll();
    // Makes one sprite that is not made yet and has not failed, as Find
    // would, so that painting ahead can be spread over frames; false when
    // there is none left.
    bool MakeNext();

    std::vector<std::string> Names() const;

private:
    struct Entry {
        SpriteGenerator generator;
        std::shared_ptr<const Sprite> sprite;
        bool failed = false;
    };
    void CheckNew(const std::string& name) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

// The current runtime's sprites.
namespace Sprites {
void Register(std::string name, SpriteGenerator generator);
void Add(Sprite sprite);
bool Has(std::string_view name);
std::shared_ptr<const Sprite> Find(std::string_view name);
std::size_t MakeAll();
}  // namespace Sprites

}  // namespace Engine
