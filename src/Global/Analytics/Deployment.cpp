#include "Global/Analytics/Deployment.h"

#include <cstdlib>

#include "engine/App.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace Orvik::Global::Analytics {

std::string Deployment::Setting(const char* env, const char* key) {
    if (const char* value = std::getenv(env); value && *value) return value;
    const auto text = Engine::Files::ReadAll(Engine::App::DataFolder() / SETTINGS_FILE);
    if (!text) return {};
    // Parsed without exceptions: a parser's message quotes the text around the
    // error, and that text may be a key.
    const auto settings = Engine::Json::TryParse(*text);
    if (!settings.is_object()) return {};
    const auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace Orvik::Global::Analytics
