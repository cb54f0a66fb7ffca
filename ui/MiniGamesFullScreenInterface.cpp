/*
 * Runs the mini-games menu, where a row number becomes either a scene load or a request to the hub
 * about another game. With a tired pet, ButtonClicked stores the row in indexGameClicked and opens
 * a dialog instead, and DrinkedEnergyPotion later starts that stored row. Both routes meet in
 * StartGame, which checks the scene table before loading. Update itself polls only for the two
 * leaving buttons and the back key.
 */
#include "ui/MiniGamesFullScreenInterface.hpp"

#include <string>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"

namespace {

void ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

}  // namespace

MiniGamesFullScreenInterface::MiniGamesFullScreenInterface() {
    Expose("ButtonClicked", &MiniGamesFullScreenInterface::ButtonClicked);
    Expose("DrinkedEnergyPotion", &MiniGamesFullScreenInterface::DrinkedEnergyPotion);
    Expose("XButtonClicked", &MiniGamesFullScreenInterface::XButtonClicked);
    Expose("BackButtonClicked", &MiniGamesFullScreenInterface::BackButtonClicked);
}

// The navigator found is kept for later calls. A failed search leaves the pointer null and is
// tried again next time, so callers have to test the result.
ControlFlow* MiniGamesFullScreenInterface::Flow() {
    if (!controlFlow) controlFlow = engine().FindObjectOfType<ControlFlow>(true);
    return controlFlow;
}

void MiniGamesFullScreenInterface::OnEnable() {
    picker_.Clear();
}

void MiniGamesFullScreenInterface::ButtonClicked(int n) {
    ClickSound();
    if (n >= 1 && n <= kGames) {
        if (ConstSet::isTired) {
            // The flag and the row are set before the dialog opens, so both are in place by the
            // time DrinkedEnergyPotion runs.
            ConstSet::tooTiredDialogFromMiniGames = true;
            indexGameClicked = n - 1;
            if (Flow()) Flow()->DialogTooTired();
            else engine::Log::Warning("mini-games: no navigator to open the too-tired dialog");
            return;
        }
        // Rows count from 1 but the log table from 0: row 3 logs entry 2, the X-O line. A tired
        // pet returns above, so its choice is not logged here.
        engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string(kGameLogLines[std::size_t(n - 1)]));
        StartGame(n - 1);
        return;
    }
    switch (n) {
        case 9:
        case 10:
        case 11: {
            static constexpr std::array<const char*, 3> kPromoted{"Oskil", "Lunabel", "Vinsy"};
            // Rows 9 to 11 map to entries 0 to 2, so row 10 promotes "Lunabel".
            const std::string game = kPromoted[std::size_t(n - 9)];
            if (Comunication::cs) Comunication::cs->AppsFlyerCrossPromo(game, std::string(kPromoSource));
            else engine::Log::Warning("mini-games: no hub for the promotion of ", game);
            break;
        }
        case 12: engine().SendMessageTo("Comunication", "OtvoriIgru", std::string("Pirra")); break;
        case 14: engine().SendMessageTo("Comunication", "OtvoriIgru", std::string("Dablo")); break;
        default: break;  // row 13 is the promotions' heading
    }
}

void MiniGamesFullScreenInterface::DrinkedEnergyPotion() {
    // The index is -1 until a tired pet's row has been stored, and -1 must not reach StartGame,
    // where it would turn into scene 2.
    if (indexGameClicked < 0 || indexGameClicked >= kGames) {
        engine::Log::Warning("mini-games: a potion was drunk with no game chosen");
        ConstSet::tooTiredDialogFromMiniGames = false;
        return;
    }
    ConstSet::tooTiredDialogFromMiniGames = false;
    StartGame(indexGameClicked);
}

void MiniGamesFullScreenInterface::StartGame(int row0) {
    // Takes the zero-based row: 0 becomes row 1 and scene 3, 7 becomes row 8 and scene 10.
    const int scene = SceneOfRow(row0 + 1);
    if (!engine().sceneTable().Has(scene)) {
        engine::Log::Warning("mini-games: the game of row ", row0 + 1, " (scene ", scene,
                             ") is not in this build yet; staying in the menu");
        engine().RecordMissedCall("no scene", std::to_string(scene), "LoadScene");
        return;
    }
    // Set only once the scene is known to exist, so a row that stays in the menu does not mark a
    // game as started.
    ConstSet::startedMiniGame = true;
    engine().LoadScene(scene);
}

void MiniGamesFullScreenInterface::XButtonClicked() {
    // Without a navigator there is no room to return to, so the menu just hides itself.
    if (Flow()) Flow()->ActivateAppropriateRoom();
    else gameObject().SetActive(false);
}

void MiniGamesFullScreenInterface::BackButtonClicked() { XButtonClicked(); }

void MiniGamesFullScreenInterface::Update() {
    // While a dialog is active the back key may not leave the menu. When it does act, Poll runs
    // the first lambda and returns null, so the code below does not handle the same frame twice.
    engine::GameObject* tapped = picker_.Poll(
        engine(), !ConstSet::dialogActive,
        [this] {
            ClickSound();
            BackButtonClicked();
        },
        [this](engine::GameObject* g) { return g == xButton || g == backButton; });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    ClickSound();
    if (tapped == xButton) XButtonClicked();
    else BackButtonClicked();
}
