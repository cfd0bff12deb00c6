// An outbox as a killed run may have left it (any bytes), then one more call
// appended: the new record must stand on a line of its own at the end.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "Global/Analytics/Outbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& sandbox = FuzzSupport::Sandbox::Get();
    sandbox.Put("Outbox/fuzz.jsonl", FuzzSupport::Text(data, size));
    Orvik::Global::Analytics::Outbox outbox(sandbox.DataFolder() / "Outbox" / "fuzz.jsonl");
    if (!outbox.Append({{"event", "level_win"}, {"text", std::string(FuzzSupport::Text(data, size > 16 ? 16 : size))}}))
        std::abort();
    const std::string after = Engine::Files::ReadAll(outbox.FilePath()).value_or("");
    const std::size_t start = after.rfind('\n', after.size() - 2);
    const std::string last = after.substr(start == std::string::npos ? 0 : start + 1);
    if (after.back() != '\n' || last.rfind("{\"time\":", 0) != 0) std::abort();
    return 0;
}
