#pragma once
// The game's 2D art: every sprite of Sprites:: (SpriteNames.h), painted by
// code. RegisterSprites() puts their generators into the current runtime's
// sprite registry; each picture is painted the first time something shows it.

#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace Orvik::Scenes::Art {

struct SpriteRecipe {
    std::string name;
    std::function<Engine::Sprite()> paint;  // the sprite, already named
};

// Every sprite of the game's 2D art, grouped as a contact sheet shows them.
const std::vector<SpriteRecipe>& SpriteRecipes();

// Registers every recipe whose name the current runtime's registry lacks, so
// any scene builder may call it (again) before it uses the art.
void RegisterSprites();

// The game's round emblem (the main menu's Menu/StudioLogo, at 320 pixels)
// painted at size x size pixels, with a clear ground around the disc.
Engine::Sprite Emblem(const std::string& name, int size);

// The groups, for SpriteRecipes().
std::vector<SpriteRecipe> IconRecipes();
std::vector<SpriteRecipe> PanelRecipes();
std::vector<SpriteRecipe> BadgeRecipes();
std::vector<SpriteRecipe> TutorRecipes();
std::vector<SpriteRecipe> SceneryRecipes();

}  // namespace Orvik::Scenes::Art
