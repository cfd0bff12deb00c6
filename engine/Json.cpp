#include "engine/Json.h"

#include <string>

namespace Engine::Json {

namespace {

using json = nlohmann::ordered_json;

// Walks the document as the real reader will, building nothing, and stops the
// reader at the first object or array past the limit. The readers call these
// as they go, so the walk ends there, before any deeper recursion.
class DepthProbe {
public:
    bool tooDeep = false;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool key(json::string_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }

private:
    bool Enter() {
        if (++depth_ <= MAX_DEPTH) return true;
        tooDeep = true;
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
};

template <class Input>
bool TooDeepIn(const Input& first, const Input& last, nlohmann::json::input_format_t format) {
    DepthProbe probe;
    json::sax_parse(first, last, &probe, format);
    return probe.tooDeep;
}

}  // namespace

TooDeep::TooDeep()
    : std::runtime_error("nested deeper than " + std::to_string(MAX_DEPTH) + " levels of objects and arrays") {}

json Parse(std::string_view text) {
    if (TooDeepIn(text.begin(), text.end(), nlohmann::json::input_format_t::json)) throw TooDeep();
    return json::parse(text.begin(), text.end());
}

json TryParse(std::string_view text) {
    if (TooDeepIn(text.begin(), text.end(), nlohmann::json::input_format_t::json)) return json(json::value_t::discarded);
    return json::parse(text.begin(), text.end(), nullptr, false);
}

json ParseBson(std::span<const std::uint8_t> bytes) {
    if (TooDeepIn(bytes.begin(), bytes.end(), nlohmann::json::input_format_t::bson)) throw TooDeep();
    return json::from_bson(bytes.begin(), bytes.end());
}

}  // namespace Engine::Json
