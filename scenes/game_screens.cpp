/*
 * Registers the builders of three game pages, and the installer of the wheel game.
 */
#include "games/memory/memory_game.h"
#include "games/quiz/practice_page.h"
#include "games/wheel/wheel_game.h"
#include "scenes/screens.h"

namespace Moonpebble
{

void AddGameScreens(Screens& screens)
{
    screens.Pages._memoryGamePage = BuildMemoryGame;
    screens.Pages._practiceGamePage = BuildPracticePage;
    screens.Pages._wheelGamePage = BuildWheelGame;
    // Appended and not assigned, so a second call would list it twice.
    screens.Installers.push_back(WheelGameInstaller);
}

}
