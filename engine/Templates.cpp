/*
 * Keeps builders by name and runs one each time a tree is spawned. Both Spawn methods look the
 * builder up first, then create the root under a parent or in a scene, and hand the two to Run,
 * which holds a BuildScope around the builder and takes the root down again if it throws. The free
 * functions pass their arguments to the current runtime's registry.
 */
#include "engine/Templates.h"

#include <stdexcept>

#include "engine/Entity.h"
#include "engine/Lifecycle.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
// "Tiles/straight" spawns an entity named "straight": names stay usable in
// FindChild paths.
std::string RootNameOf(std::string_view templateName) {
    // Cuts at the last slash, so "A/B/c" gives "c"; a name without a slash is used whole.
    std::size_t slash = templateName.rfind('/');
    return std::string(slash == std::string_view::npos ? templateName : templateName.substr(slash + 1));
}
}  // namespace

std::string RegisteredTwice(std::string_view what, std::string_view name, std::string_view first,
                            std::string_view second) {
    const auto who = [](std::string_view registrant) {
        return registrant.empty() ? std::string("an unnamed registrant") : std::string(registrant);
    };
    return std::string(what) + " \"" + std::string(name) + "\" is registered twice: by " + who(first) +
           ", and again by " + who(second);
}

void TemplateRegistry::Register(std::string name, TemplateBuilder builder, std::string registrant) {
    if (name.empty()) throw std::invalid_argument("[Templates] A template needs a name");
    if (!builder) throw std::invalid_argument("[Templates] Template \"" + name + "\" has no builder");
    // The message reads `name` and `registrant`, so this check has to come before both are moved
    // into the map.
    if (auto it = builders_.find(name); it != builders_.end())
        throw std::invalid_argument("[Templates] " + RegisteredTwice("Template", name, it->second.registrant, registrant));
    builders_.emplace(std::move(name), Entry{std::move(builder), std::move(registrant)});
}

bool TemplateRegistry::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const TemplateBuilder& TemplateRegistry::BuilderOf(std::string_view name) const {
    auto it = builders_.find(name);
    if (it == builders_.end())
        throw std::out_of_range("[Templates] No template named \"" + std::string(name) + "\"");
    return it->second.builder;
}

Entity& TemplateRegistry::Spawn(std::string_view name, Entity* parent) {
    // Looked up before the root is made, so an unknown name throws without leaving an empty entity
    // behind.
    const TemplateBuilder& builder = BuilderOf(name);
    Entity& root = parent ? parent->CreateChild(RootNameOf(name))
                          : runtime_.Scenes().Target().CreateEntity(RootNameOf(name));
    return Run(builder, root);
}

Entity& TemplateRegistry::Spawn(std::string_view name, Scene& scene) {
    const TemplateBuilder& builder = BuilderOf(name);
    return Run(builder, scene.CreateEntity(RootNameOf(name)));
}

Entity& TemplateRegistry::Run(const TemplateBuilder& builder, Entity& root) {
    Lifecycle& lifecycle = runtime_.Components();
    // Declared outside the try, so the scope is still open in the catch block and closes only
    // after the failed tree has been dealt with.
    BuildScope scope(lifecycle);
    try {
        builder(root);
    } catch (...) {
        // Nothing of the half-built tree has gone live; it goes before anyone sees it.
        lifecycle.EndTree(root.DetachFromOwner());
        // `root` must not be used past EndTree, so the exception goes on to the caller in place of
        // a reference.
        throw;
    }
    return root;
}

namespace Templates {
void Register(std::string name, TemplateBuilder builder, std::string registrant) {
    Runtime::Current().Templates().Register(std::move(name), std::move(builder), std::move(registrant));
}
bool Has(std::string_view name) { return Runtime::Current().Templates().Has(name); }
}  // namespace Templates

Entity& Spawn(std::string_view templateName, Entity* parent) {
    return Runtime::Current().Templates().Spawn(templateName, parent);
}
Entity& Spawn(std::string_view templateName, Entity& parent) {
    return Runtime::Current().Templates().Spawn(templateName, &parent);
}
Entity& Spawn(std::string_view templateName, Scene& scene) {
    return Runtime::Current().Templates().Spawn(templateName, scene);
}

}  // namespace Engine
