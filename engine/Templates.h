#pragma once
// Templates: named builders that make a fresh entity tree on request. Live
// entities are never cloned; spawning a template runs its builder again.
//
// The builder receives the new root entity (already placed under the parent,
// named after the template) and fills it in: components, children, their
// references to each other. No hook runs while it builds; the tree goes live
// when Spawn returns (or, if Spawn is called while another tree is being
// built, together with that tree).

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class Entity;
class Runtime;
class Scene;

using TemplateBuilder = std::function<void(Entity& root)>;

class TemplateRegistry {
public:
    explicit TemplateRegistry(Runtime& runtime) : runtime_(runtime) {}

    // `registrant` says who registers (say "Scenes::BoardTemplates"), so that
    // a name registered twice is reported with both places. Throws
    // std::invalid_argument for an empty name, a missing builder or a name
    // already registered; the first registration stays.
    void Register(std::string name, TemplateBuilder builder, std::string registrant = {});
    bool Has(std::string_view name) const;
    // Throws std::out_of_range for an unknown name. An exception from the
    // builder frees the half-built tree and propagates.
    Entity& Spawn(std::string_view name, Entity* parent);
    Entity& Spawn(std::string_view name, Scene& scene);

private:
    Entity& Run(const TemplateBuilder& builder, Entity& root);
    const TemplateBuilder& BuilderOf(std::string_view name) const;

    struct Entry {
        TemplateBuilder builder;
        std::string registrant;
    };

    Runtime& runtime_;
    std::map<std::string, Entry, std::less<>> builders_;
};

// "Template \"Tiles/straight\" is registered twice: by A, and again by B."
// Shared by templates and scenes, whose names are taken the same way.
std::string RegisteredTwice(std::string_view what, std::string_view name, std::string_view first,
                            std::string_view second);

namespace Templates {
void Register(std::string name, TemplateBuilder builder, std::string registrant = {});
bool Has(std::string_view name);
}  // namespace Templates

// A new tree from the named template under `parent`, or as a root of the
// scene being built (in a scene builder) or of the active scene.
Entity& Spawn(std::string_view templateName, Entity* parent = nullptr);
Entity& Spawn(std::string_view templateName, Entity& parent);
Entity& Spawn(std::string_view templateName, Scene& scene);

}  // namespace Engine
