/*
 * Keeps one callback for the whole process and asks it anew on each Find(), so callers get
 * whichever player the source offers at that moment.
 */
#include "Global/ISoundPlayer.h"

#include <utility>

#include "engine/Runtime.h"

namespace Orvik::Global {

namespace {
std::function<ISoundPlayer*()>& Source() {
    static std::function<ISoundPlayer*()> source;
    return source;
}
}  // namespace

ISoundPlayer* ISoundPlayer::Find() { return Source() ? Source()() : nullptr; }

void ISoundPlayer::SetSource(std::function<ISoundPlayer*()> source) {
    Source() = std::move(source);
    if (Engine::Runtime::Exists()) Engine::Runtime::Current().OnShutdown([] { Source() = nullptr; });
}

}  // namespace Orvik::Global
