// The preferences file, read and asked for values of every kind.
#include "FuzzSupport.h"
#include "engine/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& sandbox = FuzzSupport::Sandbox::Get();
    const auto folder = sandbox.DataFolder() / "prefs";
    sandbox.Put(std::filesystem::path("prefs") / Engine::Preferences::FILE_NAME, FuzzSupport::Text(data, size));
    // Built anew for each input, after its file is written, so the object carries nothing over
    // from the input before.
    const Engine::Preferences prefs(folder);
    // Each key is read as int, float and string alike, whatever kind the input stored under it.
    for (const char* key : {"TestIdentity", "volume", "name", ""}) {
        (void)prefs.HasKey(key);
        (void)prefs.GetInt(key, 0);
        (void)prefs.GetFloat(key, 0.0f);
        (void)prefs.GetString(key, "");
    }
    return 0;
}
