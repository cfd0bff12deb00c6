#pragma once
// The services of one runtime, by type: at most one object of each type (the
// game's sound player, its pointer input, its localization, ...). The context
// owns what it made (Emplace) and only points at what it was lent (Lend): the
// lender withdraws it before it goes. Whatever is left goes when the runtime
// ends, after its scenes, newest first, so nothing outlives what it was built
// over and no pointer to a dead service is handed out.
//
// Components reach the context of their runtime with Component::Services();
// plain objects get what they need from their owner. A test puts its fakes in
// before the code under test asks for them.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class ServiceContext {
public:
    ServiceContext() = default;
    ~ServiceContext() { Clear(); }
    ServiceContext(const ServiceContext&) = delete;
    ServiceContext& operator=(const ServiceContext&) = delete;

    // Makes a T owned by the context. Throws std::logic_error when there is
    // a T already.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        Refuse<T>();
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Takes ownership of `service` as the T (which may be an interface of
    // it). Throws std::logic_error when there is a T already.
    template <class T>
    T& Adopt(std::unique_ptr<T> service) {
        Refuse<T>();
        T& adopted = *service;
        entries_.push_back({Key<T>(), &adopted, Owner(service.release(), [](void* p) { delete static_cast<T*>(p); })});
        return adopted;
    }

    // Points at a T that someone else owns. Throws std::logic_error when
    // there is a T already.
    template <class T>
    T& Lend(T& service) {
        Refuse<T>();
        entries_.push_back({Key<T>(), &service, Owner(nullptr, [](void*) {})});
        return service;
    }

    // The T, or null.
    template <class T>
    T* Find() const {
        for (const Entry& entry : entries_)
            if (entry.key == Key<T>()) return static_cast<T*>(entry.service);
        return nullptr;
    }

    // The T; throws std::logic_error when there is none.
    template <class T>
    T& Get() const {
        if (T* service = Find<T>()) return *service;
        throw std::logic_error(std::string("[Services] There is no service ") + typeid(T).name());
    }

    // Removes the T (destroying it if the context owns it); nothing if there
    // is none. With `only`, removes it only if it is that object, so that a
    // lender going away never takes its successor's place with it.
    template <class T>
    void Withdraw(const T* only = nullptr) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->key != Key<T>() || (only && it->service != only)) continue;
            Entry gone = std::move(*it);
            entries_.erase(it);
            return;  // `gone` is destroyed here, out of the list
        }
    }

    // Every service, newest first. A service that asks for another while it
    // goes finds only those older than itself.
    void Clear() {
        while (!entries_.empty()) {
            Entry gone = std::move(entries_.back());
            entries_.pop_back();
        }
    }

private:
    using Owner = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        const void* key;
        void* service;
        Owner owner;
    };

    // One address per type, the same in every translation unit.
    template <class T>
    static const void* Key() {
        static char key;
        return &key;
    }

    template <class T>
    void Refuse() const {
        if (Find<T>())
            throw std::logic_error(std::string("[Services] There is a service ") + typeid(T).name() + " already");
    }

    std::vector<Entry> entries_;
};

}  // namespace Engine
