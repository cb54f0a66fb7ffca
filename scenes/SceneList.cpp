/*
 * Ties each scene's build function to a build index and a name in the scene table, and picks the
 * index the game starts from.
 */
#include "scenes/SceneList.hpp"

namespace scenes {

// The index is the first argument, not the line's position: Snake stands fifth here but is scene
// 7.
void RegisterAll(engine::SceneTable& table) {
    table.Register(0, "StartGate", BuildGateScene);
    table.Register(1, "MainScene", BuildMainScene);
    table.Register(2, "DentistScene", BuildDentistScene);
    table.Register(3, "Smash", BuildSmashScene);
    table.Register(7, "Snake", BuildSnakeScene);
    table.Register(12, "BrushingRoom", BuildBrushingRoomScene);
    table.Register(11, "Tutorial", BuildTutorialScene);
    table.Register(5, "TicTacToe", BuildTicTacToeScene);
    table.Register(10, "Monkeys", BuildMonkeysScene);
    table.Register(13, "EntryScene", BuildEntryScene);
    table.Register(4, "Flappy", BuildFlappyScene);
    table.Register(6, "Spikes", BuildSpikesScene);
    table.Register(8, "WatchOut", BuildWatchOutScene);
    table.Register(9, "Jump", BuildJumpScene);
    table.Register(kTestScene, "TestScene", BuildTestScene);
}

// Asked before RegisterAll has filled the table, this gives 100.
int StartScene(const engine::SceneTable& table) { return table.Has(0) ? 0 : kTestScene; }

}  // namespace scenes
