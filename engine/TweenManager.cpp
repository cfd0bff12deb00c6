#include "engine/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/TweenNode.h"

namespace Engine {

namespace {
// A tween this close to its end in a frame ends in that frame: sums of float
// frame times fall just short of round durations.
constexpr double EndSlack = 1e-6;

double NonNegative(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }
}  // namespace

using Detail::TweenNode;
using Detail::TweenState;

TweenManager::TweenManager(std::mt19937_64& random) : random_(random) {}

TweenManager::~TweenManager() {
    // Handles outlive the manager safely: they only hold weak references.
    for (auto& node : tweens_) node->Die();
}

Tween TweenManager::Hold(std::shared_ptr<TweenNode> node, std::weak_ptr<const void> lifetime) {
    tweens_.push_back(node);
    Tween handle{std::weak_ptr<TweenNode>(node)};
    handle.BindTo(std::move(lifetime));
    return handle;
}

Tween TweenManager::Animate(std::function<float()> get, std::function<void(float)> set, float target,
                            float duration, std::weak_ptr<const void> lifetime) {
    return Hold(std::make_shared<Detail::ValueNode<float>>(std::move(get), std::move(set), target,
                                                           NonNegative(duration)),
                std::move(lifetime));
}

Tween TweenManager::Animate(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 target,
                            float duration, std::weak_ptr<const void> lifetime) {
    return Hold(std::make_shared<Detail::ValueNode<Vec3>>(std::move(get), std::move(set), target,
                                                          NonNegative(duration)),
                std::move(lifetime));
}

Tween TweenManager::Animate(std::function<Quat()> get, std::function<void(Quat)> set, Quat target,
                            float duration, std::weak_ptr<const void> lifetime) {
    return Hold(std::make_shared<Detail::ValueNode<Quat>>(std::move(get), std::move(set), target,
                                                          NonNegative(duration)),
                std::move(lifetime));
}

Tween TweenManager::Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                          const ShakeSettings& settings, std::weak_ptr<const void> lifetime) {
    return Hold(std::make_shared<Detail::ShakeNode>(std::move(get), std::move(set), NonNegative(duration),
                                                    settings, random_),
                std::move(lifetime));
}

TweenSequence TweenManager::NewSequence() {
    auto node = std::make_shared<Detail::SequenceNode>();
    tweens_.push_back(node);
    return TweenSequence{std::weak_ptr<TweenNode>(node)};
}

void TweenManager::Advance(float scaledDelta, float unscaledDelta) {
    if (advancing_) {
        Log::Error("[Tweens] Advance was called from inside a tween callback; ignored");
        return;
    }
    advancing_ = true;
    DropFinished();
    // A copy, so that callbacks may make, kill and nest tweens freely; tweens
    // made during this pass get their first time on the next Advance. The
    // copy's storage is kept from frame to frame: a frame allocates nothing.
    batch_.assign(tweens_.begin(), tweens_.end());
    for (const auto& node : batch_) {
        if (node->parent || node->state != TweenState::Active || node->paused) continue;
        if (!node->TargetsAlive()) {
            node->Die();
            continue;
        }
        // Like a hook that throws, a tween whose setter or callback throws is
        // logged and ends there; the other tweens and the frame go on.
        try {
            AdvanceOne(*node, NonNegative(node->unscaled ? unscaledDelta : scaledDelta));
        } catch (const std::exception& e) {
            Log::Error(std::string("[Tweens] a tween stopped on an exception: ") + e.what());
            node->Die();
        } catch (...) {
            Log::Error("[Tweens] a tween stopped on an exception");
            node->Die();
        }
    }
    batch_.clear();
    advancing_ = false;
    DropFinished();
}

void TweenManager::AdvanceOne(TweenNode& node, double delta) {
    const unsigned generation = node.generation;
    node.elapsed += delta;
    bool ends = false;
    double at = node.elapsed;
    if (!node.Endless()) {
        double length = node.Length();
        ends = node.elapsed + EndSlack >= length;
        if (ends) at = length;
    } else if (node.CycleLength() <= Detail::TinyDuration) {
        // An endless loop of nothing plays once per frame.
        if (node.elapsed < node.delay) return;
        node.Rewind();
        at = node.delay;
    }
    if (!node.SeekTo(at, 0)) {
        node.Die();
        return;
    }
    // A callback may have killed or restarted this very tween.
    if (node.generation != generation || node.state != TweenState::Active || !ends) return;
    node.state = TweenState::Done;
    std::function<void()> done = node.onDone;
    if (done) done();
    if (node.state == TweenState::Done && !node.keepAfterDone) node.Die();
}

void TweenManager::DropFinished() {
    for (auto& node : tweens_) {
        if (node->state == TweenState::Dead || node->parent) continue;
        // Kept tweens wait, paused or done, until their object goes away.
        if (!node->TargetsAlive() || (node->state == TweenState::Done && !node->keepAfterDone)) node->Die();
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenNode>& node) {
        return node->state == TweenState::Dead || node->parent != nullptr;
    });
}

void TweenManager::KillAll() {
    for (auto& node : tweens_) node->Die();
    if (!advancing_) DropFinished();
}

std::size_t TweenManager::HeldCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& node) {
        return node->state != TweenState::Dead && !node->parent;
    }));
}

}  // namespace Engine
