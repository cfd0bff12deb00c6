#pragma once
// The level-end screen: shows the result of the attempt it was handed. The
// level driver opens it through the menu manager and hands it the result
// right away, before the screen itself opens.
//
// What it shows (banner, stars, turn lines, buttons, sounds) is still to be
// built on top of this; so far it keeps the result it was given.

#include "Game/UI/BaseGameMenu.h"
#include "Game/UI/GameEndData.h"

namespace Orvik::Game::UI {

class GameEndMenu : public BaseGameMenu {
public:
    void SetUp(const GameEndData& data) { currentData = data; }
    const GameEndData& CurrentData() const { return currentData; }

private:
    GameEndData currentData;
};

}  // namespace Orvik::Game::UI
