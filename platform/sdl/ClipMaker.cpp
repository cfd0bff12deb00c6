/*
 * Runs one worker thread that converts requested clips and refills streamed feeds. A clip moves
 * from queue_ to making_ to made_, where Take removes it. mutex_ guards these, feeds_ and
 * stopping_, and is released during conversion and filling so callers are not held up by that
 * work.
 */
#include "platform/sdl/ClipMaker.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <exception>
#include <utility>

#include "engine/Log.h"

namespace Engine::Sdl {

ClipMaker::ClipMaker(Convert convert) : convert_(std::move(convert)), thread_([this] { Run(); }) {}

ClipMaker::~ClipMaker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined with the mutex released, since the worker needs it to see stopping_ and return.
    thread_.join();
}

void ClipMaker::Request(const ClipRef& clip) {
    if (!clip) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Together with the queue search below this covers every stage a clip passes through, so
        // repeated requests do not convert it twice.
        if (making_ == clip.get() || made_.count(clip.get()) != 0) return;
        if (std::find(queue_.begin(), queue_.end(), clip) != queue_.end()) return;
        queue_.push_back(clip);
    }
    wake_.notify_one();
}

std::optional<std::vector<std::uint8_t>> ClipMaker::Take(const ClipRef& clip) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = made_.find(clip.get());
    if (found == made_.end() || found->second.first != clip) return std::nullopt;
    std::vector<std::uint8_t> bytes = std::move(found->second.second);
    made_.erase(found);
    return bytes;
}

void ClipMaker::Feed(const std::shared_ptr<StreamFeed>& feed) {
    if (!feed) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        feeds_.push_back(feed);
    }
    wake_.notify_one();
}

void ClipMaker::TopUpFeeds(std::unique_lock<std::mutex>& lock) {
    std::vector<std::shared_ptr<StreamFeed>> live;
    std::erase_if(feeds_, [](const std::weak_ptr<StreamFeed>& feed) { return feed.expired(); });
    for (const auto& feed : feeds_)
        if (auto held = feed.lock()) live.push_back(std::move(held));
    // The shared pointers in live keep the feeds alive while the lock is off, and Feed may add to
    // feeds_ meanwhile.
    lock.unlock();
    for (const auto& feed : live) {
        try {
            feed->Fill();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Sdl] a streamed sound could not be made: ") + e.what());
        }
    }
    live.clear();  // a feed whose voice ended meanwhile goes here, off the caller's thread
    lock.lock();
}

void ClipMaker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const auto asked = [this] { return stopping_ || !queue_.empty(); };
        // With no feeds the worker sleeps until it is woken; with some it wakes after
        // FEED_EVERY_MS at the latest.
        if (feeds_.empty())
            wake_.wait(lock, [&] { return asked() || !feeds_.empty(); });
        else
            wake_.wait_for(lock, std::chrono::milliseconds(FEED_EVERY_MS), asked);
        if (stopping_) return;
        TopUpFeeds(lock);
        // Asked again because the destructor may have run while TopUpFeeds had the lock released.
        if (stopping_) return;
        if (queue_.empty()) continue;
        ClipRef clip = std::move(queue_.front());
        queue_.pop_front();
        making_ = clip.get();
        lock.unlock();
        // Stays empty if the conversion throws, and is stored all the same, so Take returns an
        // empty result rather than nothing.
        std::vector<std::uint8_t> bytes;
        try {
            bytes = convert_(*clip);
        } catch (const std::exception& e) {
            Log::Error("[Sdl] the clip \"" + clip->Name() + "\" could not be made: " + e.what());
        }
        lock.lock();
        making_ = nullptr;
        // Read before the move below empties clip.
        const Clip* key = clip.get();
        made_[key] = {std::move(clip), std::move(bytes)};
    }
}

}  // namespace Engine::Sdl
