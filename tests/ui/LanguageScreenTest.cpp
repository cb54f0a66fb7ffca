/*
 * Checks how a language is chosen, stored and shown, first on a language screen built alone and at
 * the end inside the whole house. The stored row index decides the language when the panel is
 * activated, and a row tap rewrites that index, the language name, the selection mark and the
 * title in one go. The LanguageScreen fixture builds the camera, text service and panel these
 * steps need, and its tests read the outcome from PlayerPrefs and the text meshes. The PanelTexts
 * tests cover the text readers used by panels, with small inputs of their own.
 */
#include <gtest/gtest.h>

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/Languages.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "scenes/LanguageScreenBuilder.hpp"
#include "tests/ui/HouseFixture.hpp"
#include "tests/ui/LocalizationTestSupport.hpp"
#include "ui/LanguageFullScreenInterface.hpp"
#include "ui/Localization.hpp"
#include "ui/TextIds.hpp"
#include "ui/xmlParserUIText.hpp"

namespace {

using engine::PlayerPrefs;

// A panel as the house makes them (a title and an X), the language screen built
// on it, and the text service; the repository's own texts are used.
struct LanguageScreen {
    // Declared before the engine, so it is constructed first and destroyed after it.
    loctest::LogReader log;
    engine::Engine e;
    // This and the pointers below refer to objects made in the engine above; the fixture never
    // deletes them.
    engine::GameObject* panel;
    engine::TextMesh* title;
    LanguageFullScreenInterface* screen;
    Localization* service;

    LanguageScreen() {
        // ConstSet is shared by the whole process. It is reset here and again in the destructor,
        // so a flag such as dialogActive, which some tests leave set, does not leak into the next
        // test.
        ConstSet::ResetToDefaults();
        engine::GameObject* cam = e.CreateObject("Main Camera");
        // TapObject looks the camera up through Camera::main(), so the tag has to be set before a
        // tap is simulated.
        cam->SetTag("MainCamera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 4.8f;
        service = e.CreateObject("LanguageControl")->AddComponent<Localization>();

        panel = e.CreateObject("Full Screen (8) - Language");
        panel->transform().SetLocalPosition({0, 0, -2});
        // The panel stays inactive while it is built. Tests activate it themselves, after
        // preparing the stored values, because activation is the moment the stored row is applied.
        panel->SetActive(false);
        engine::GameObject* t = e.CreateObject("Title", panel);
        title = t->AddComponent<engine::TextMesh>();
        title->text = "Language";
        scenes::BuildLanguageScreen(e, panel);
        screen = panel->GetComponent<LanguageFullScreenInterface>();
    }
    ~LanguageScreen() { ConstSet::ResetToDefaults(); }

    // Counts the active marks by adding each bool as 0 or 1. Tests expect exactly 1, which also
    // catches an old mark left on beside the new one.
    int ShownMarks() const {
        int n = 0;
        for (auto* m : screen->selectedLanguage) n += m->activeSelf();
        return n;
    }
    // Turns the object's world position into a screen point and presses and releases there. Each
    // half gets a frame of its own, so the input code sees a press first and a release afterwards.
    void TapObject(engine::GameObject* g) {
        const engine::Camera* cam = engine::Camera::main();
        const engine::Vec3 p = cam->WorldToScreenPoint(g->transform().position());
        e.input().QueuePress({p.x, p.y});
        e.Frame(1.0 / 60);
        e.input().QueueRelease({p.x, p.y});
        e.Frame(1.0 / 60);
    }
};

TEST(LanguageScreen, HasOneRowPerLanguageEachNamedInItsOwnLanguage) {
    LanguageScreen s;
    ASSERT_NE(s.screen, nullptr);
    ASSERT_EQ(s.screen->rows.size(), std::size_t(Languages::kCount));
    ASSERT_EQ(s.screen->selectedLanguage.size(), std::size_t(Languages::kCount));
    for (int i = 0; i < Languages::kCount; ++i) {
        auto* name = s.screen->rows[std::size_t(i)]->transform().Find("Name");
        ASSERT_NE(name, nullptr);
        auto* mesh = name->gameObject().GetComponent<engine::TextMesh>();
        EXPECT_EQ(mesh->language, Languages::Names()[std::size_t(i)]);
        EXPECT_FALSE(mesh->text.empty());
        EXPECT_NE(s.screen->rows[std::size_t(i)]->GetComponent<engine::BoxCollider>(), nullptr);
    }
    // Endonyms use the same zero-based order as the rows: index 3 is the row stored for "Nemacki",
    // and 18 is the one list row 19 selects for "Japanski".
    EXPECT_EQ(LanguageFullScreenInterface::Endonyms()[3], "Deutsch");
    EXPECT_EQ(LanguageFullScreenInterface::Endonyms()[18], "日本語");
}

TEST(LanguageScreen, ShowingItAppliesTheStoredRowEnglishWhenNoneIsStored) {
    struct Case {
        std::optional<int> storedRow;
        int selected;
        const char* language;
    };
    // Index 26 is the last valid row. 27 lies just past it and -4 below the start; both fall back
    // to row 0, as a missing value does.
    const Case cases[] = {{std::nullopt, 0, "Engleski"}, {3, 3, "Nemacki"}, {26, 26, "Slovacki"},
                          {27, 0, "Engleski"}, {-4, 0, "Engleski"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageScreen s;
        // Starts from a language no case expects, so the English cases pass only if showing the
        // panel really changes it.
        s.service->ChangeLanguage("Francuski");
        if (c.storedRow) PlayerPrefs::SetInt("langIndex", *c.storedRow);
        s.panel->SetActive(true);
        EXPECT_EQ(PlayerPrefs::GetString("language"), c.language);
        EXPECT_EQ(PlayerPrefs::GetInt("setovan_indeks_jezik_a", -1), c.selected);
        EXPECT_EQ(s.ShownMarks(), 1);
        EXPECT_TRUE(s.screen->selectedLanguage[std::size_t(c.selected)]->activeSelf());
    }
}

TEST(LanguageScreen, ARowTapStoresTheRowAppliesItsLanguageAndRetitlesTheScreenAtOnce) {
    struct Case {
        int row;  // 1-based, as the list reports it
        const char* language;
        const char* title;
    };
    const Case cases[] = {{27, "Slovacki", "Jazyk"}, {4, "Nemacki", "Sprache"}, {19, "Japanski", "言語"},
                          {1, "Engleski", "Language"}, {12, "Tajlandski", "ภาษา"}};
    // One screen serves every case, so each choice also has to clear the mark and title left by
    // the one before.
    LanguageScreen s;
    s.panel->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        s.screen->ButtonClicked(c.row);
        // The list reports rows from 1 but the stored index starts at 0: row 27 is stored as 26,
        // and row 1 as 0.
        EXPECT_EQ(PlayerPrefs::GetInt("langIndex", -1), c.row - 1);
        EXPECT_EQ(PlayerPrefs::GetString("language"), c.language);
        EXPECT_EQ(s.ShownMarks(), 1);
        EXPECT_TRUE(s.screen->selectedLanguage[std::size_t(c.row - 1)]->activeSelf());
        EXPECT_EQ(s.title->text, c.title);
    }
    // A row the list cannot have changes nothing.
    s.screen->ButtonClicked(28);
    s.screen->ButtonClicked(0);
    // Rows 28 and 0 would become indices 27 and -1, both outside the 27 languages. Thai, the last
    // case of the loop, therefore stays selected with its single mark.
    EXPECT_EQ(PlayerPrefs::GetString("language"), "Tajlandski");
    EXPECT_EQ(s.ShownMarks(), 1);
}

TEST(LanguageScreen, TappingARowOnScreenSelectsIt) {
    LanguageScreen s;
    s.panel->SetActive(true);
    // The rows vector counts from 0, unlike ButtonClicked: rows[5] is list row 6 and is stored as
    // 5.
    s.TapObject(s.screen->rows[5]);
    EXPECT_EQ(PlayerPrefs::GetString("language"), "Ruski");
    EXPECT_EQ(PlayerPrefs::GetInt("langIndex", -1), 5);
    EXPECT_EQ(s.title->text, "Язык");
    EXPECT_EQ(s.title->font, "Standard");  // the panel reader's plain font for Cyrillic
    // Under a dialog the screen takes no taps.
    ConstSet::dialogActive = true;
    // Without the dialog this tap would select "Nemacki", so an unchanged "Ruski" shows that it
    // was ignored.
    s.TapObject(s.screen->rows[3]);
    EXPECT_EQ(PlayerPrefs::GetString("language"), "Ruski");
}

TEST(LanguageScreen, BackAndXLeaveTheScreenTheBackKeyNotUnderADialog) {
    LanguageScreen s;
    s.panel->SetActive(true);
    ConstSet::dialogActive = true;
    // The key goes down and up in separate frames. It is released before the dialog flag is
    // cleared, so the second press below is a new one and not a key still held.
    s.e.input().QueueKey(engine::KeyCode::Escape, true);
    s.e.Frame(1.0 / 60);
    s.e.input().QueueKey(engine::KeyCode::Escape, false);
    s.e.Frame(1.0 / 60);
    EXPECT_TRUE(s.panel->activeSelf());
    ConstSet::dialogActive = false;
    s.e.input().QueueKey(engine::KeyCode::Escape, true);
    s.e.Frame(1.0 / 60);
    s.e.input().QueueKey(engine::KeyCode::Escape, false);
    s.e.Frame(1.0 / 60);
    EXPECT_FALSE(s.panel->activeSelf());  // no navigator here: the screen closes itself
    // Activated again because the back key has just closed the panel; the tap on the back button
    // needs it visible.
    s.panel->SetActive(true);
    s.TapObject(s.screen->backButton);
    EXPECT_FALSE(s.panel->activeSelf());
}

TEST(PanelTexts, FlatTextsShowABlankForSlashN) {
    loctest::LogReader log;
    loctest::TempResources res;
    res.WriteEntries("Lokalizacija/Interfejs/Engleski.xml", {{"Two/nwords", "1"}, {"Plain", "1"}});
    engine::Engine e;
    engine::GameObject* panel = e.CreateObject("Panel");
    // The reader works through its list when the panel becomes active, so the list has to be
    // filled before that.
    panel->SetActive(false);
    auto* reader = panel->AddComponent<xmlParserUIText>();
    struct Case {
        bool flat;
        bool localize;
        const char* shown;
    };
    // All three texts point at entry 0, "Two/nwords". Flattening turns its "/n" into a blank,
    // without it the two characters stay, and a text that is not localized keeps its own words but
    // still gets the font.
    const Case cases[] = {{false, true, "Two/nwords"}, {true, true, "Two words"}, {false, false, "unchanged"}};
    std::vector<engine::TextMesh*> meshes;
    for (const Case& c : cases) {
        engine::GameObject* g = e.CreateObject("Text", panel);
        auto* m = g->AddComponent<engine::TextMesh>();
        m->text = "unchanged";
        meshes.push_back(m);
        xmlParserUIText::Texts t;
        t.textTransform = g;
        t.xmlIndex = 0;
        t.flatTheText = c.flat;
        t.lokalizujText = c.localize;
        reader->texts.push_back(t);
    }
    panel->SetActive(true);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(meshes[i]->text, cases[i].shown) << i;
        EXPECT_EQ(meshes[i]->font, reader->specijalniFont) << "every listed text takes the font";
    }
}

TEST(PanelTexts, TheTooTiredDialogJoinsItsFourSentences) {
    const std::vector<std::string> s = {"Zu müde.", "Balken/nleer.", "Schlafen!", "Dann spielen!"};
    // German sentences are joined by single blanks, and the "/n" inside "Balken/nleer." becomes a
    // blank as well. The Arabic ones go on separate lines, with a blank on both sides of each line
    // break.
    EXPECT_EQ(xmlParserUIText_too_tired::Sentences(s, "Nemacki"), "Zu müde. Balken leer. Schlafen! Dann spielen!");
    const std::vector<std::string> a = {"أ", "ب", "ت", "ث"};
    EXPECT_EQ(xmlParserUIText_too_tired::Sentences(a, "Arapski"), "أ \n ب \n ت \n ث");
}

// In the house: the language screen hides the pet and its bubbles, and a language
// chosen there still reaches the promotion bubble, with no call missing its receiver.
TEST(LanguageScreen, AChangeInTheHouseReachesTheHiddenPromotionBubble) {
    housetest::House h;
    // Fetched now and kept: once the language panel hides the bubbles, Find by name returns null.
    auto* cb = h.e.FindObjectOfType<ControlBubbles>(true);
    cb->nativeAdLoaded = false;
    ASSERT_EQ(cb->Request(int(ControlBubbles::type::NativeAd)), ControlBubbles::Answer::Taken);
    h.Seconds(0.5);
    ASSERT_TRUE(cb->Showing(ControlBubbles::kPromotion));
    // Walks down to the text mesh on each call, so it reads the current text, also while the
    // bubble is hidden.
    auto label = [&] {
        engine::Transform* parts = cb->Bubbles[ControlBubbles::kPromotion]->transform().GetChild(0);
        return parts->GetChild(3)->gameObject().GetComponentInChildren<engine::TextMesh>(true)->text;
    };
    EXPECT_EQ(label(), "INSTALL");
    h.nav().FullScreenSettings();
    h.nav().FullScreenLanguage();
    h.Seconds(0.3);
    ASSERT_EQ(h.e.Find("ControlBubbles"), nullptr) << "hidden under the panel";
    // Opening the panels may have recorded missed calls of its own. Clearing the list here ties
    // whatever is found below to the row tap.
    h.e.ClearMissedCalls();
    auto* screen = h.e.FindObjectOfType<LanguageFullScreenInterface>(true);
    const engine::Vec3 at = engine::Camera::main()->WorldToScreenPoint(screen->rows[3]->transform().position());
    h.e.input().QueuePress({at.x, at.y});
    h.e.Frame(1.0 / 60);
    h.e.input().QueueRelease({at.x, at.y});
    h.e.Frame(1.0 / 60);
    EXPECT_EQ(PlayerPrefs::GetString("language"), "Nemacki");
    // Each missed call becomes a failure of its own, naming its kind, message and target.
    for (const auto& m : h.e.missedCalls()) ADD_FAILURE() << m.kind << ": " << m.what << " to " << m.target;
    // The bubble is still hidden at this point, so the new label must have been written to an
    // inactive object.
    EXPECT_EQ(label(), "INSTALLIEREN");
}

}  // namespace
