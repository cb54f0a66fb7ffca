// Walks every scene the game registers, and in the house every room, panel and
// dialog it holds, as a player would see them on the headless engine, and fails on
// any shown sprite without art and on any text that shows an internal name.
// Scenes, rooms, panels and dialogs are taken from the scene table and from the
// navigator's own slots, so whatever is added later is walked too.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/Languages.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/scenes/SceneGame.hpp"
#include "tests/scenes/SceneProbe.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/ControlRooms.hpp"
#include "ui/DialogController.hpp"
#include "ui/FullScreenController.hpp"
#include "ui/LanguageFullScreenInterface.hpp"
#include "ui/Localization.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

bool HasArt(const std::string& sprite) {
    if (sprite.empty()) return false;
    return engine::Resources::Resolve(sprite + ".svg") || engine::Resources::Resolve(sprite + ".png");
}

// Every name a player must never read: the objects' names in the scene, the
// languages' internal names and the last part of every art name.
std::set<std::string> InternalNames(const engine::Engine& e) {
    std::set<std::string> names;
    std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& t) {
        const engine::GameObject& g = t.gameObject();
        names.insert(g.name());
        if (auto* s = g.GetComponent<engine::SpriteRenderer>(); s && !s->sprite.empty()) {
            const std::string last = s->sprite.substr(s->sprite.rfind('/') + 1);
            // Room textures are named by their item's position: a number, as a count shows one.
            if (last.find_first_not_of("0123456789") != std::string::npos) names.insert(last);
        }
        for (int i = 0; i < t.childCount(); ++i) visit(*t.GetChild(i));
    };
    for (const engine::GameObject* r : e.Roots()) visit(r->transform());
    for (auto n : Languages::Names()) names.emplace(n);
    return names;
}

// What the translators wrote for the current language, and every language's own
// name: a player reads these even where one spells like an internal name
// ("Srpski" is what Serbian calls itself).
std::set<std::string> WrittenTexts() {
    std::set<std::string> out;
    const std::string language = Languages::Current();
    for (std::string_view folder : {Localization::pathToLocalizationFile, Localization::pathToLocalizationFileExternalGames,
                                    Localization::pathToLocalizationFileNotifications})
        for (const std::string& t : Localization::Read(folder, language).texts) {
            out.insert(t);
            out.insert(Localization::ShapedFor(t, language));
        }
    for (auto n : LanguageFullScreenInterface::Endonyms()) out.emplace(n);
    return out;
}

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \n\t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \n\t") - b + 1);
}

struct Walk : scenetest::SceneGame {
    std::vector<std::string> faults;
    std::set<std::string> reported;
    std::string where;

    void Fault(const std::string& f) {
        if (reported.insert(f).second) faults.push_back(where + ": " + f);
    }

    // Looks at the frame as it is drawn now.
    void Look() {
        const auto internal = InternalNames(e);
        const auto written = WrittenTexts();
        for (const auto& seen : scenetest::WhatIsSeen(e)) {
            const std::string path = scenetest::PathOf(*seen.owner);
            if (seen.item.kind == engine::DrawItem::Kind::Sprite) {
                const std::string& art = seen.item.sprite->sprite;
                if (art.empty()) Fault(path + " is drawn without art (a placeholder)");
                else if (!HasArt(art)) Fault(path + " shows art \"" + art + "\" that is not in resources/");
            } else {
                const std::string text = Trimmed(seen.item.text->text);
                if (internal.count(text) && !written.count(text)) Fault(path + " shows the internal name \"" + text + "\"");
            }
        }
    }
    void Run(double seconds, double lookEvery = 0.25) {
        double next = 0;
        for (double t = 0; t < seconds; t += kFrame) {
            e.Frame(kFrame);
            if (t >= next) {
                Look();
                next += lookEvery;
            }
        }
    }
    std::string Report() const {
        std::string out;
        for (const auto& f : faults) out += "\n  " + f;
        return out;
    }
};

// Each scene on its own, from its first frame until it has settled or moved on.
TEST(SceneWalk, EveryRegisteredSceneIsDrawnFromArt) {
    Walk w;
    std::vector<int> walked;
    for (const auto& [index, info] : w.e.sceneTable().All()) {
        if (index == scenes::kTestScene) continue;  // the engine's own check scene draws placeholders on purpose
        engine::PlayerPrefs::SetString("firstTimeUser", "aaa");
        w.where = "scene " + std::to_string(index) + " (" + info.name + ")";
        w.e.LoadSceneNow(index);
        w.Run(4);
        walked.push_back(index);
    }
    EXPECT_GE(walked.size(), 3u) << "the walk found too few scenes to mean anything";
    EXPECT_TRUE(w.faults.empty()) << w.Report();
}

// The start screen in every language: each shows a logo that is drawn.
TEST(SceneWalk, TheStartScreenHasALogoInEveryLanguage) {
    for (auto language : Languages::Names()) {
        Walk w;
        engine::PlayerPrefs::SetString("language", std::string(language));
        engine::PlayerPrefs::SetString("firstTimeUser", "aaa");
        w.where = "start screen in " + std::string(language);
        w.e.LoadSceneNow(13);
        w.e.Frame(kFrame);
        // The start screen stands aside at once while no advert answers; it shows
        // the same logo whenever one does.
        engine::GameObject* screen = nullptr;
        for (engine::GameObject* r : w.e.Roots())
            if (r->name() == "ReklamaNaPocetku") screen = r;
        ASSERT_NE(screen, nullptr) << "scene 13 has no start screen";
        screen->SetActive(true);
        w.e.Frame(kFrame);
        w.Look();
        bool logo = false;
        for (const auto& seen : scenetest::WhatIsSeen(w.e))
            if (seen.item.kind == engine::DrawItem::Kind::Sprite &&
                seen.item.sprite->sprite.rfind("Logo/", 0) == 0)
                logo = true;
        EXPECT_TRUE(logo) << w.where << " shows no logo";
        EXPECT_TRUE(w.faults.empty()) << w.Report();
    }
}

// The house: every room the navigator holds, every panel and every dialog, first
// with a cared-for pet and then with a neglected one (dirt, flies, bubbles).
TEST(SceneWalk, EveryRoomPanelAndDialogOfTheHouseIsDrawnFromArt) {
    for (bool neglected : {false, true}) {
        Walk w;
        if (neglected)
            for (const char* bar : {"EnergyLiving", "EnergyKitchen", "EnergyBathroom", "EnergyBedroom",
                                    "EnergyCleanness"})
                engine::PlayerPrefs::SetInt(bar, 3);
        const std::string pet = neglected ? "neglected pet" : "cared-for pet";
        w.where = "house with a " + pet;
        w.e.LoadSceneNow(1);
        w.Run(2);
        auto& nav = *w.e.Find("ControlFlow")->GetComponent<ControlFlow>();
        int rooms = 0, panels = 0, dialogs = 0;
        for (int i = 0; i < ControlRooms::kRoomCount; ++i) {
            if (!nav.controlRooms->rooms3D[std::size_t(i)]) continue;
            w.where = "room " + std::to_string(i) + " with a " + pet;
            nav.controlRooms->SwitchRoom(i);
            w.Run(neglected ? 12 : 1.5);  // long enough for the neglected pet's bubbles
            ++rooms;
        }
        nav.controlRooms->SwitchRoom(0);
        for (int t = 0; t < FullScreenController::kSlots; ++t) {
            if (!nav.fullScreenController->Panel(t)) continue;
            w.where = "panel " + std::to_string(t);
            nav.fullScreenController->ShowFullScreen(t);
            w.Run(0.5);
            nav.fullScreenController->FullScreenOff();
            w.e.Frame(kFrame);
            ++panels;
        }
        for (int type = 0; type <= DialogController::kSlots; ++type) {
            w.where = "dialog " + std::to_string(type);
            nav.dialogController->ShowDialog(type);
            w.Run(0.5);
            bool shown = false;
            for (auto* d : nav.dialogController->dialogs) shown = shown || (d && d->activeSelf());
            dialogs += shown;
            nav.dialogController->DialogsOff();
            w.e.Frame(kFrame);
        }
        EXPECT_GE(rooms, 4);
        EXPECT_GE(panels, 1);
        EXPECT_GE(dialogs, 1);
        EXPECT_TRUE(w.faults.empty()) << w.Report();
    }
}

}  // namespace

namespace {

// The tutorial's hands and speech, its night's dialog, its reward screen and its
// naming screen with the keyboard: hidden when the scene starts, so shown here one
// by one.
TEST(SceneWalk, TheTutorialsGuidesAndScreensAreDrawnFromArt) {
    Walk w;
    w.where = "tutorial";
    w.e.LoadSceneNow(11);
    w.Run(1);
    std::vector<engine::GameObject*> guides;
    std::function<void(engine::Transform&)> collect = [&](engine::Transform& t) {
        const std::string& n = t.gameObject().name();
        if (n.rfind("Hand", 0) == 0 || n.rfind("Speech", 0) == 0 || n == "SkipSleepDijalog" ||
            n == "TutorialRewardScreen" || n == "NameYourPet")
            guides.push_back(&t.gameObject());
        for (int i = 0; i < t.childCount(); ++i) collect(*t.GetChild(i));
    };
    for (engine::GameObject* r : w.e.Roots()) collect(r->transform());
    ASSERT_GE(guides.size(), 19u) << "nine hands, seven bubbles, the dialog and two screens";
    for (engine::GameObject* g : guides) {
        w.where = "tutorial: " + scenetest::PathOf(*g);
        if (g->name() == "SkipSleepDijalog") w.e.Find("ControlFlow")->GetComponent<ControlFlow>()->ActivateBedRoomInstant();
        g->SetActive(true);
        w.Run(0.5);
        g->SetActive(false);
    }
    EXPECT_TRUE(w.faults.empty()) << w.Report();
}

}  // namespace
