#pragma once
// Makes sound ready for the mixer on a thread of its own: a clip's samples,
// when it has not made them yet (synthesising one can take milliseconds),
// and their conversion to the device's format; and the rings of streamed
// voices, kept topped up as the sound card drains them. The window asks for
// a clip when it is first played and starts the voice once the clip is
// ready, a frame or a few later, so no frame waits for a sound to be made.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Clip.h"
#include "platform/sdl/StreamFeed.h"

namespace Engine::Sdl {

class ClipMaker {
public:
    // Turns a clip into the bytes the mixer plays (empty: it cannot be played).
    using Convert = std::function<std::vector<std::uint8_t>(const Clip&)>;

    explicit ClipMaker(Convert convert);
    // Waits for the clip being made, if any; the ones still queued are dropped.
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    // Queues the clip, unless it is queued or made and not yet taken.
    void Request(const ClipRef& clip);
    // The clip's bytes once made, handed over once; nothing while it is not
    // made yet, or was never asked for.
    std::optional<std::vector<std::uint8_t>> Take(const ClipRef& clip);
    // Keeps the feed's ring full for as long as anyone else holds the feed.
    void Feed(const std::shared_ptr<StreamFeed>& feed);

private:
    // How often the feeds are topped up: well within the time their rings last.
    static constexpr int FEED_EVERY_MS = 40;

    void Run();
    void TopUpFeeds(std::unique_lock<std::mutex>& lock);

    Convert convert_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<ClipRef> queue_;
    // Made, waiting to be taken; the clip is held so its address stays its own.
    std::unordered_map<const Clip*, std::pair<ClipRef, std::vector<std::uint8_t>>> made_;
    std::vector<std::weak_ptr<StreamFeed>> feeds_;
    const Clip* making_ = nullptr;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace Engine::Sdl
