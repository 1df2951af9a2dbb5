#include "game/core/widgets/game_screen.h"

namespace zorvak {
namespace {

GameScreen*& installed()
{
    static GameScreen* screen = nullptr;
    return screen;
}

} // namespace

void RememberedScreen::setResolution(ScreenSize size, bool fullScreen)
{
    size_ = size;
    fullScreen_ = fullScreen;
}

void installGameScreen(GameScreen* screen)
{
    installed() = screen;
}

GameScreen& gameScreen()
{
    static RememberedScreen standIn;
    return installed() ? *installed() : standIn;
}

} // namespace zorvak
