#include "platform/sdl/ClipMaker.h"

#include <algorithm>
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
    thread_.join();
}

void ClipMaker::Request(const ClipRef& clip) {
    if (!clip) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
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

void ClipMaker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        ClipRef clip = std::move(queue_.front());
        queue_.pop_front();
        making_ = clip.get();
        lock.unlock();
        std::vector<std::uint8_t> bytes;
        try {
            bytes = convert_(*clip);
        } catch (const std::exception& e) {
            Log::Error("[Sdl] the clip \"" + clip->Name() + "\" could not be made: " + e.what());
        }
        lock.lock();
        making_ = nullptr;
        const Clip* key = clip.get();
        made_[key] = {std::move(clip), std::move(bytes)};
    }
}

}  // namespace Engine::Sdl
