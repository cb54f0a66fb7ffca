#pragma once
// The screens the watch-out, flappy, spikes and jump scenes share in their layout:
// camera, HUD bar, pause, revive and end screens on the shared frame's parts.
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/TextMesh.hpp"

class KrajIgrice;
class PauseScript;
class ReviveEkranBase;
class MiniGameTexts;

namespace scenes::minigame {

engine::GameObject* Button(engine::Engine& e, const std::string& name, const std::string& art, engine::Vec3 at,
                           float size, engine::GameObject* parent, int order);
engine::TextMesh* Label(engine::Engine& e, const std::string& name, const std::string& text, engine::Vec3 at,
                        engine::GameObject* parent, int size, int order);
engine::AudioSource* Sound(engine::GameObject* bank, const char* clip);

// What each of these games starts with: its sound bank "Zvuci" with the click, the loader
// back to the house and the text loader "Tekstovi" reading the given entries.
struct Basics {
    engine::GameObject* bank = nullptr;
    engine::AudioSource* click = nullptr;
    engine::GameObject* loader = nullptr;
    MiniGameTexts* texts = nullptr;
};
Basics BuildBasics(engine::Engine& e, std::vector<int> textEntries);

struct EndScreen {
    engine::GameObject* root = nullptr;
    KrajIgrice* frame = nullptr;
    engine::TextMesh *score = nullptr, *best = nullptr, *coins = nullptr;
};
// texts: the translatable titles are appended in the order given to the loader.
EndScreen BuildEnd(engine::Engine& e, int game, const std::string& label, engine::GameObject* loader,
                   engine::AudioSource* click, MiniGameTexts* texts);
// The pause screen and its how-to page; howToEntry is the game's how-to text in the
// mini-game texts, which the loader puts on with the pause and how-to titles.
PauseScript* BuildPause(engine::Engine& e, engine::GameObject* hud, engine::GameObject* loader,
                        engine::AudioSource* click, int howToEntry, MiniGameTexts* texts);
ReviveEkranBase* BuildRevive(engine::Engine& e, engine::Camera* cam, ConstSet::VideoAdType type,
                             const std::string& checkWord, MiniGameTexts* texts);
// The HUD bar with the pause button, a score and a coin count.
struct Hud {
    engine::GameObject* root = nullptr;
    engine::TextMesh *score = nullptr, *coins = nullptr;
};
Hud BuildHud(engine::Engine& e);

}  // namespace scenes::minigame
