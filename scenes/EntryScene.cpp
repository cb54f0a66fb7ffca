// Scene 13, the entry: the start-up screen with its six-second bar and the logo in
// the player's language; when it ends, the hub's start-up set-up switches on the
// loading screen that takes the player into the house (or, the very first time, to
// the tutorial).
#include "services/GPlayAppReview.hpp"
#include "services/PerformanceTuner.hpp"
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "scenes/AdvertBuilder.hpp"
#include "scenes/DialogBuilder.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "services/Comunication.hpp"
#include "services/FirebaseSve.hpp"
#include "services/ReklamaNaPocetku.hpp"
#include "ui/Loader.hpp"
#include "ui/LoaderReklamaNaPocetku.hpp"
#include "ui/LogoLocalization.hpp"
#include "ui/LogoVarijacije.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {
constexpr Vec2 kLogoSize{3.6f, 1.8f};
}  // namespace

void BuildEntryScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    auto* hub = Object(e, "Comunication", {})->AddComponent<Comunication>();
    Object(e, "FirebaseSve", {})->AddComponent<FirebaseSve>();
    BuildAdvertManager(e);
    Object(e, "GPlayAppReview", {})->AddComponent<GPlayAppReview>();
    Object(e, "PerformanceTuner", {})->AddComponent<PerformanceTuner>();
    MainCamera(e, {0.99f, 0.86f, 0.55f, 1});

    GameObject* screen = Object(e, "ReklamaNaPocetku", {0, 0, 0});
    Sprite(Object(e, "Backdrop", {0, 0, 1}, screen), "Ui/start_backdrop", {5.4f, 9.6f}, Color::White(), 0);
    GameObject* logos = Object(e, "Logo", {0, 1.2f, 0}, screen);
    logos->SetActive(false);
    auto* chooser = logos->AddComponent<LogoVarijacije>();
    const char* languages[] = {"Arapski", "Francuski", "Portugalski", "Ruski"};
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject* logo = Object(e, std::string("Logo ") + languages[i], {0, 0, 0}, logos);
        Sprite(logo, std::string("Logo/") + languages[i], kLogoSize, Color::White(), 2);
        chooser->decaLogo[i] = logo;
    }
    // Every other language: its own logo where it has one, else the common one.
    GameObject* common = Object(e, "Logo Common", {0, 0, 0}, logos);
    Sprite(Object(e, "Picture", {0, 0, 0}, common), std::string(LogoLocalization::kCommonLogo), kLogoSize,
           Color::White(), 2);
    common->AddComponent<LogoLocalization>();
    chooser->decaLogo[4] = common;
    logos->SetActive(true);
    GameObject* frame = Object(e, "BarFrame", {0, -2.4f, 0}, screen);
    Sprite(frame, "Ui/loader_frame", {3.2f, 0.3f}, Color::White(), 3);
    // Scale 6 (six seconds) is the frame's full width.
    GameObject* pivot = Object(e, "LoaderBar", {-1.5f, 0, -0.01f}, frame);
    pivot->transform().SetLocalScale({0, 1, 1});
    Sprite(Object(e, "Fill", {0.25f, 0, 0}, pivot), "Ui/loader_fill", {0.5f, 0.2f}, Color::White(), 4);
    screen->AddComponent<LoaderReklamaNaPocetku>()->loader_bar = &pivot->transform();
    screen->AddComponent<ReklamaNaPocetku>()->ContinueButton = BuildEntryContinue(e, screen);

    HouseRefs refs;
    BuildHouseLoader(e, refs);
    refs.loader->SetName("Loader");
    // The hub switches the loader on when the start-up set-up runs.
    hub->SetLoader(refs.loader);
    BuildEntryRateDialogs(e);
}

}  // namespace scenes
