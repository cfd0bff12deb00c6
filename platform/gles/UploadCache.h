#pragma once
// What the GPU holds for objects the engine shares (meshes, sprites): one
// upload per object, made the first time it is drawn and kept while anybody
// still holds the object. Shared objects are immutable, so an upload never
// goes stale; Sweep(), called once a frame, frees the uploads of objects
// that are gone.
//
// Keyed by address; the weak pointer tells a live object from a new one that
// happens to reuse a freed one's address.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Engine::Gles {

template <class Source, class Upload>
class UploadCache {
public:
    // The upload of `source` (not null), made by `make(*source)` when there
    // is none yet.
    template <class Make>
    const Upload& Get(const std::shared_ptr<const Source>& source, Make&& make) {
        auto found = entries_.find(source.get());
        if (found != entries_.end()) {
            if (found->second.owner.lock() == source) return found->second.upload;
            entries_.erase(found);
        }
        auto made = entries_.emplace(source.get(), Entry{source, make(*source)});
        return made.first->second.upload;
    }

    void Sweep() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.owner.expired())
                it = entries_.erase(it);
            else
                ++it;
        }
    }

    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Source> owner;
        Upload upload;
    };
    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace Engine::Gles
