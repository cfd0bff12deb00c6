/*
 * Gathers the five art groups into one list, built on first use, from which sprites are registered
 * by name.
 */
#include "Scenes/Art/SpriteArt.h"

#include "engine/Sprite.h"

namespace Orvik::Scenes::Art {

const std::vector<SpriteRecipe>& SpriteRecipes() {
    static const std::vector<SpriteRecipe> recipes = [] {
        std::vector<SpriteRecipe> all;
        // Each group returns a temporary vector, so its recipes can be moved out instead of
        // copied.
        for (auto group : {&PanelRecipes, &IconRecipes, &BadgeRecipes, &TutorRecipes, &SceneryRecipes})
            for (SpriteRecipe& recipe : group()) all.push_back(std::move(recipe));
        return all;
    }();
    return recipes;
}

void RegisterSprites() {
    for (const SpriteRecipe& recipe : SpriteRecipes())
        if (!Engine::Sprites::Has(recipe.name)) Engine::Sprites::Register(recipe.name, recipe.paint);
}

}  // namespace Orvik::Scenes::Art
