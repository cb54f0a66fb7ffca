// Scene 13, the entry: the start-up screen with its six-second bar and the logo in
// the player's language, then the loading screen that takes the player into the
// house (or, the very first time, to the tutorial).
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "scenes/DialogBuilder.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "services/Comunication.hpp"
#include "ui/Loader.hpp"
#include "ui/LoaderReklamaNaPocetku.hpp"
#include "ui/LogoVarijacije.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

// Ends the start-up screen once its advert has had its chance and shows the
// loader. No advert layer answers in this build, so the screen ends as it does
// when the advert fails to load, after a short look at the logo.
class EntrySequence : public Component {
public:
    static constexpr double kNoAdvertAnswer = 1.0;
    GameObject* startScreen = nullptr;
    GameObject* loader = nullptr;

    void Start() override { StartTask("EndStartScreen", EndStartScreen()); }

private:
    Task EndStartScreen() {
        // The first showing ever marks a first-time player (the tutorial comes first).
        if (!PlayerPrefs::HasKey("firstTimeUser")) {
            ConstSet::firstTimeUser = true;
            PlayerPrefs::SetString("firstTimeUser", "aaa");
        }
        co_await WaitSeconds(kNoAdvertAnswer);
        if (startScreen) startScreen->SetActive(false);
        if (!PlayerPrefs::HasKey("language")) PlayerPrefs::SetString("language", "Engleski");
        if (loader) loader->SetActive(true);
    }
};

}  // namespace

void BuildEntryScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    Object(e, "Comunication", {})->AddComponent<Comunication>();
    GameObject* camObj = Object(e, "Main Camera", {0, 0, -10});
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 4.8f;
    cam->backgroundColor = {0.99f, 0.86f, 0.55f, 1};

    GameObject* screen = Object(e, "ReklamaNaPocetku", {0, 0, 0});
    Sprite(Object(e, "Backdrop", {0, 0, 1}, screen), "", {5.4f, 9.6f}, {0.99f, 0.86f, 0.55f, 1}, 0);
    GameObject* logos = Object(e, "Logo", {0, 1.2f, 0}, screen);
    logos->SetActive(false);
    auto* chooser = logos->AddComponent<LogoVarijacije>();
    const char* languages[] = {"Arapski", "Francuski", "Portugalski", "Ruski", "Engleski"};
    for (std::size_t i = 0; i < 5; ++i) {
        GameObject* logo = Object(e, std::string("Logo ") + languages[i], {0, 0, 0}, logos);
        Sprite(logo, std::string("Logo/") + languages[i], {3.6f, 1.8f}, {1, 0.55f, 0.3f, 1}, 2);
        chooser->decaLogo[i] = logo;
    }
    logos->SetActive(true);
    GameObject* frame = Object(e, "BarFrame", {0, -2.4f, 0}, screen);
    Sprite(frame, "", {3.2f, 0.3f}, {1, 1, 1, 1}, 3);
    // Scale 6 (six seconds) is the frame's full width.
    GameObject* pivot = Object(e, "LoaderBar", {-1.5f, 0, -0.01f}, frame);
    pivot->transform().SetLocalScale({0, 1, 1});
    Sprite(Object(e, "Fill", {0.25f, 0, 0}, pivot), "", {0.5f, 0.2f}, {0.95f, 0.5f, 0.25f, 1}, 4);
    screen->AddComponent<LoaderReklamaNaPocetku>()->loader_bar = &pivot->transform();

    HouseRefs refs;
    BuildHouseLoader(e, refs);
    refs.loader->SetName("Loader");

    auto* sequence = Object(e, "StartUp", {})->AddComponent<EntrySequence>();
    sequence->startScreen = screen;
    sequence->loader = refs.loader;
    BuildEntryRateDialogs(e);
}

}  // namespace scenes
