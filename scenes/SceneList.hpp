#pragma once
#include "engine/Scenes.hpp"

namespace scenes {

// Build index of the small scene that serves engine and backend checks.
constexpr int kTestScene = 100;

// Every scene of the game by build index.
void RegisterAll(engine::SceneTable& table);
// Where the game starts: the start-up gate once it exists, else the test scene.
int StartScene(const engine::SceneTable& table);

void BuildTestScene(engine::Engine& engine);
void BuildGateScene(engine::Engine& engine);
void BuildMainScene(engine::Engine& engine);
void BuildEntryScene(engine::Engine& engine);
void BuildDentistScene(engine::Engine& engine);
void BuildBrushingRoomScene(engine::Engine& engine);
void BuildTutorialScene(engine::Engine& engine);
void BuildTicTacToeScene(engine::Engine& engine);
void BuildMonkeysScene(engine::Engine& engine);
void BuildSmashScene(engine::Engine& engine);
void BuildFlappyScene(engine::Engine& engine);
void BuildSpikesScene(engine::Engine& engine);
void BuildWatchOutScene(engine::Engine& engine);
void BuildSnakeScene(engine::Engine& engine);
void BuildJumpScene(engine::Engine& engine);

}  // namespace scenes
