/*
 * Checks the text service from the file format up to the labels on screen: parsing entries and
 * scales, choosing fonts, falling back to English, applying a language and raising labels to
 * capitals. Most service tests build a Scene, which writes small language files to temporary
 * resources, then store a language in PlayerPrefs or hand one to the service and look at the
 * texts, preferences and log lines that result. Registered adds a label to a Scene and keeps the
 * service inactive until the test switches it on. Preferences and ConstSet are shared static
 * state, so the order of storing, activating and loading matters in these tests.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>

#include "core/ConstSet.hpp"
#include "core/Languages.hpp"
#include "core/LevelController.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "tests/ui/LocalizationTestSupport.hpp"
#include "ui/ArabicShaper.hpp"
#include "ui/Localization.hpp"
#include "ui/TextIds.hpp"
#include "ui/xmlParserUIText.hpp"

namespace {

using engine::PlayerPrefs;
using loctest::Fixture;
using loctest::LogReader;
using loctest::ReadFile;
using loctest::TempResources;

constexpr const char* kUi = "Lokalizacija/Interfejs/";

// ---------------------------------------------------------------- format

TEST(TextResourceFormat, EveryRootChildIsAnEntryWithItsInnerTextAndFirstAttribute) {
    LogReader log;
    const auto e = Localization::Parse(ReadFile(Fixture("loc_format.xml")), "loc_format.xml");
    ASSERT_TRUE(e);
    struct Row {
        std::string text;
        float scale;
    };
    // The position of a row is its entry number, so the rows must follow the order of the root's
    // children in the fixture.
    const std::vector<Row> expected = {
        {"Plain", 1.25f},
        {" a note ", 1},  // a comment takes an entry number like any node
        {"Fish & chips <3 \u00e9t\u00e9 \"ok\"", 0.8f},
        {"Two/nwords", 2},  // "/n" is kept as written
        {"Line one\nLine two", 1},
        {"<raw> and bold text", 1},
        {"No scale", 1},
        {"Comma scale", 1},  // "0,5" is not a scale: shown at 1, with a log line
        {"First attribute wins", 1},
    };
    // Asserted before the loop, which indexes texts and scales up to the expected count.
    ASSERT_EQ(e->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(e->texts[i], expected[i].text);
        EXPECT_FLOAT_EQ(e->scales[i], expected[i].scale);
    }
    // Exactly one line: the entry with a comma is reported, while an entry without a scale takes 1
    // silently.
    EXPECT_EQ(log.Count("unreadable scale"), 1);
}

TEST(TextResourceFormat, ScalesAreReadWithADotOnly) {
    struct Case {
        const char* text;
        std::optional<float> scale;
    };
    // Spaces around the number are accepted, but anything else after it is not. Zero, negative and
    // non-finite values are refused, and so is 1000, although 10 still passes.
    const Case cases[] = {
        {"1", 1.0f},   {"0.75", 0.75f}, {" 2.5 ", 2.5f},        {"1e1", 10.0f},        {"0,75", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"0.5x", std::nullopt}, {"-1", std::nullopt}, {"0", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        const auto got = Localization::ParseScale(c.text);
        // Once both sides agree on having a value, the inner check can dereference c.scale as well
        // as got.
        ASSERT_EQ(got.has_value(), c.scale.has_value());
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.scale);
        }
    }
}

// Restores the number format the process had.
class NumericLocale {
public:
    // Passing nullptr only asks for the current name. The returned pointer may be overwritten by
    // the next setlocale call, so the name is copied into a string.
    NumericLocale() : old_(std::setlocale(LC_NUMERIC, nullptr)) {}
    // The locale belongs to the whole process, and a destructor restores it even when an ASSERT or
    // a skip leaves the test early.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, old_.c_str()); }
    // When the system does not know the name, setlocale returns null and leaves the locale as it
    // was, so the next name can simply be tried.
    bool Use(const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; }

private:
    std::string old_;
};

TEST(TextResourceFormat, ScalesDoNotDependOnTheNumberFormat) {
    NumericLocale locale;
    bool comma = false;
    // Systems spell the same locale differently and may have none of them installed; the first one
    // accepted is enough.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
        if (locale.Use(name)) {
            comma = true;
            break;
        }
    }
    if (comma) {
        // The locale is really in force: the C library now stops at the dot.
        EXPECT_DOUBLE_EQ(std::strtod("1.25", nullptr), 1.0);
    }
    const auto e = Localization::Parse(ReadFile(Fixture("loc_format.xml")));
    ASSERT_TRUE(e);
    // Both scales have a fraction, so a parser that followed the comma locale would stop at the
    // dot and could not return 1.25 or 0.8.
    EXPECT_FLOAT_EQ(e->scales[0], 1.25f);
    EXPECT_FLOAT_EQ(e->scales[2], 0.8f);
    EXPECT_FLOAT_EQ(*Localization::ParseScale("0.8"), 0.8f);
    // The skip comes last so that the checks above run in either case; it only reports that they
    // ran without a comma locale.
    if (!comma) GTEST_SKIP() << "no comma-decimal locale installed; the dot-only parse was checked without it";
}

TEST(TextResourceFormat, BrokenDocumentsAreRejected) {
    LogReader log;
    EXPECT_FALSE(Localization::Parse("<Root><t>open</Root>"));
    EXPECT_FALSE(Localization::Parse(""));
    EXPECT_FALSE(Localization::Parse("just text"));
    // One byte over the file limit.
    EXPECT_FALSE(Localization::Parse(std::string(Localization::kMaxFileBytes + 1, ' ')));
    // Counted before the long entry is parsed, so a line logged for that one cannot make up for a
    // missing rejection.
    EXPECT_GE(log.lines.size(), 4u);
    // Entries beyond the bound are cut, not the whole file lost.
    const auto cut = Localization::Parse("<R><t>" + std::string(Localization::kMaxEntryBytes + 10, 'a') + "</t></R>");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->texts[0].size(), Localization::kMaxEntryBytes);
}

// ---------------------------------------------------------------- fonts

TEST(LanguageFonts, EachLanguageTakesTheFontsOfItsScript) {
    using S = Localization::FontKind;
    using P = xmlParserUIText::FontKind;
    struct Row {
        const char* language;
        S service;
        P panel;
    };
    const Row rows[] = {
        {"Engleski", S::Standard, P::Special},    {"Francuski", S::Standard, P::Special},
        {"Spanski", S::Standard, P::Special},     {"Nemacki", S::Standard, P::Special},
        {"Portugalski", S::Standard, P::Special}, {"Ruski", S::Russian, P::Standard},
        {"Holandski", S::Standard, P::Special},   {"Italijanski", S::Standard, P::Special},
        {"Arapski", S::Standard, P::Standard},    {"Danski", S::Standard, P::Special},
        {"Poljski", S::Standard, P::Special},     {"Tajlandski", S::Thai, P::Thai},
        {"Indonezanski", S::Standard, P::Special}, {"Malezijski", S::Standard, P::Special},
        {"Vijetnamski", S::Standard, P::Standard}, {"Turski", S::Standard, P::Special},
        {"Srpski", S::Standard, P::Special},      {"Hrvatski", S::Standard, P::Special},
        {"Japanski", S::Standard, P::Standard},   {"Kineski", S::Standard, P::Standard},
        {"Koreanski", S::Standard, P::Standard},  {"Madjarski", S::Standard, P::Special},
        {"Norveski", S::Standard, P::Special},    {"Svedski", S::Standard, P::Special},
        {"Rumunski", S::Standard, P::Special},    {"Ceski", S::Standard, P::Special},
        {"Slovacki", S::Standard, P::Special},
    };
    // A language added to the list fails here until it gets a row with its fonts.
    ASSERT_EQ(std::size(rows), std::size_t(Languages::kCount));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].language);
        // The order counts as well as the names, because the position is what gets saved as the
        // language index: Nemacki is 3 and Slovacki is 26.
        EXPECT_EQ(Languages::Names()[i], rows[i].language);
        EXPECT_EQ(Localization::FontKindFor(rows[i].language), rows[i].service);
        EXPECT_EQ(xmlParserUIText::FontKindFor(rows[i].language), rows[i].panel);
        // The yes-or-no form is true for both non-standard kinds: Tajlandski gives true, Ruski
        // gives false although the service uses its Russian font.
        EXPECT_EQ(xmlParserUIText::ProveriJezikZaFont(rows[i].language), rows[i].panel != P::Standard);
    }
    // Grcki is not in the language list, yet the font rule still answers for it.
    EXPECT_EQ(Localization::FontKindFor("Grcki"), S::Russian);
}

// ---------------------------------------------------------------- whitelist and fallback

struct Scene {
    // Members are destroyed in reverse order, so the engine goes first, while the temporary
    // resources and the log reader still exist.
    LogReader log;
    TempResources res;
    engine::Engine e;
    Scene() {
        ConstSet::ResetToDefaults();
        // The scale of entry 1 differs between English (1.5) and the other two files (0.5), which
        // shows where a scale was taken from.
        res.WriteEntries(std::string(kUi) + "Engleski.xml", {{"Zero", "1"}, {"One", "1.5"}, {"Two", "1"}, {"Three", "1"}});
        res.WriteEntries(std::string(kUi) + "Francuski.xml", {{"Zéro", "1"}, {" ", "0.5"}});
        res.WriteEntries(std::string(kUi) + "Nemacki.xml", {{"Null", "1"}, {"Eins", "0.5"}, {"Zwei", "1"}, {"Drei", "1"}});
    }
    // The ConstSet values are static and would otherwise carry a changed stage name into the next
    // test.
    ~Scene() { ConstSet::ResetToDefaults(); }
};

TEST(TextFallback, MissingAndEmptyEntriesTakeTheEnglishOnes) {
    Scene s;
    struct Case {
        const char* language;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"Nemacki", {"Null", "Eins", "Zwei", "Drei"}},
        {"Francuski", {"Zéro", "One", "Two", "Three"}},  // entry 1 blank, 2 and 3 absent
        {"Ruski", {"Zero", "One", "Two", "Three"}},      // no file at all
        {"../../etc/passwd", {"Zero", "One", "Two", "Three"}},
        {"engleski", {"Zero", "One", "Two", "Three"}},   // names match exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        std::vector<std::string> gaps;
        const auto e = Localization::Read(kUi, c.language, &gaps);
        EXPECT_EQ(e.texts, c.texts);
        // Only the German file is complete. A missing file or an unknown name counts as a gap too,
        // even though the texts returned are usable.
        EXPECT_EQ(gaps.empty(), std::string(c.language) == "Nemacki");
    }
    // The blank French entry also takes the English scale.
    EXPECT_FLOAT_EQ(Localization::Read(kUi, "Francuski", nullptr).scales[1], 1.5f);
}

TEST(TextFallback, GettersReadTheStoredLanguageAndNeverAPathFromOutside) {
    Scene s;
    struct Case {
        const char* stored;
        int index;
        const char* text;
    };
    // Used as a path, "../Interfejs/Nemacki" would lead to the German file and give "Zwei";
    // getting "Two" proves the name was refused. An index past the end or below zero gives an
    // empty text.
    const Case cases[] = {
        {"Nemacki", 2, "Zwei"}, {"Francuski", 0, "Zéro"}, {"Francuski", 3, "Three"},
        {"../Interfejs/Nemacki", 2, "Two"}, {"Nemacki\0x", 1, "Eins"}, {"", 1, "One"}, {"Nemacki", 9, ""},
        {"Nemacki", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + std::to_string(c.index));
        PlayerPrefs::SetString("language", c.stored);
        // Only the preference changes between cases, so the getter has to notice a newly stored
        // language by itself.
        EXPECT_EQ(Localization::GetText2(c.index), c.text);
    }
}

TEST(TextFallback, AGapIsLoggedOncePerService) {
    Scene s;
    engine::GameObject* g = s.e.CreateObject("LanguageControl");
    // Switched off before the component is added, so the service does not apply a language on its
    // own and log before the part being counted.
    g->SetActive(false);
    g->AddComponent<Localization>();
    PlayerPrefs::SetString("language", "Francuski");
    s.log.lines.clear();
    for (int i = 0; i < 3; ++i) Localization::GetText2(2);
    // The gaps are entry 1, which is blank, and entries 2 and 3, which are absent: three in all,
    // the first at 1. Three reads must still give one line.
    EXPECT_EQ(s.log.Count("Francuski.xml: 3 entries missing or empty from entry 1"), 1);
}

TEST(TextService, AnUnknownLanguageIsAppliedAsEnglishWithALogLine) {
    Scene s;
    engine::GameObject* g = s.e.CreateObject("LanguageControl");
    g->SetActive(false);
    auto* service = g->AddComponent<Localization>();
    // The last name would resolve to an existing German file if it were used as a path.
    for (const char* bad : {"Klingon", "../../x", "", "Engleski/../Nemacki"}) {
        SCOPED_TRACE(bad);
        s.log.lines.clear();
        service->ChangeLanguage(bad);
        // The preference is overwritten too, so the bad name is not met again at the next start.
        EXPECT_EQ(PlayerPrefs::GetString("language"), "Engleski");
        EXPECT_EQ(service->appliedLanguage(), "Engleski");
        EXPECT_EQ(s.log.Count("unknown language"), 1);
    }
    // A garbled stored name (a restored save) is refused the same way.
    PlayerPrefs::SetString("language", "Nem\xFF" "acki");
    service->RefreshLanguage();
    EXPECT_EQ(PlayerPrefs::GetString("language"), "Engleski");
}

TEST(TextService, TheNativeSideChoosesTheLanguageOncePerInstallation) {
    struct Case {
        const char* first;
        int index;
        const char* applied;
    };
    // An unknown or empty name saves index 0, the position of Engleski.
    const Case cases[] = {{"Nemacki", 3, "Nemacki"}, {"Klingon", 0, "Engleski"}, {"", 0, "Engleski"},
                          {"Slovacki", 26, "Slovacki"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Each case needs its first message to take effect, so it starts from a new Scene.
        Scene s;
        engine::GameObject* g = s.e.CreateObject("LanguageControl");
        g->AddComponent<Localization>();
        EXPECT_TRUE(s.e.SendMessageTo("LanguageControl", "ChangeLanguageECL", std::string(c.first)));
        EXPECT_EQ(PlayerPrefs::GetInt("setovan_indeks_jezik_a", -1), c.index);
        EXPECT_EQ(PlayerPrefs::GetString("language"), c.applied);
        EXPECT_EQ(PlayerPrefs::GetInt("language_eclipse", 0), 1);
        // The first message set language_eclipse to 1, so this second one must change nothing,
        // even though it names a valid language and the first may have been refused.
        s.e.SendMessageTo("LanguageControl", "ChangeLanguageECL", std::string("Francuski"));
        EXPECT_EQ(PlayerPrefs::GetString("language"), c.applied);
    }
}

TEST(TextService, IndicesOutsideTheListSelectEnglish) {
    Scene s;
    engine::GameObject* g = s.e.CreateObject("LanguageControl");
    auto* service = g->AddComponent<Localization>();
    for (int bad : {-1, 27, 1000}) {
        // A valid index goes first so that the saved values are not already the English ones;
        // otherwise a call that did nothing would pass. The valid range is 0 to 26, which makes 27
        // the first index past the end.
        service->ChangeLanguageByIndex(3);
        service->ChangeLanguageByIndex(bad);
        EXPECT_EQ(PlayerPrefs::GetInt("setovan_indeks_jezik_a", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetString("language"), "Engleski");
    }
}

// ---------------------------------------------------------------- registered texts

struct Registered {
    // The pointers below refer to objects created by the engine in s, and are usable only as long
    // as s lives.
    Scene s;
    engine::GameObject* root;
    Localization* service;
    engine::GameObject* label;
    engine::TextMesh* mesh;
    Registered(int entry, engine::Vec3 baseScale = {1, 1, 1}) {
        s.res.WriteEntries("Lokalizacija/MiniGamesExternal/Engleski.xml",
                           {{"More", "1"}, {"Try", "1"}, {"Dl", "1"}, {"Free", "0.7"}, {"Play now!", "0.6"}});
        root = s.e.CreateObject("LanguageControl");
        // The service stays off while the label gets its base scale and is registered. The test
        // can then write more files and switch root on, which applies the stored language.
        root->SetActive(false);
        service = root->AddComponent<Localization>();
        label = s.e.CreateObject("Label");
        label->transform().SetLocalScale(baseScale);
        mesh = label->AddComponent<engine::TextMesh>();
        service->texts.push_back({"label", label, entry});
    }
};

// The base is 2: English gives 2 × 1.5 = 3, German 2 × 0.5 = 1, and English again 3. Multiplying
// the current scale instead would give 1.5 and then 2.25.
TEST(RegisteredTexts, ScalesMultiplyTheBaseScaleAndNeverAccumulate) {
    Registered r(1, {2, 2, 2});
    r.root->SetActive(true);  // applies the stored (default) language
    EXPECT_EQ(r.mesh->text, "One");
    EXPECT_FLOAT_EQ(r.label->transform().localScale().x, 3.0f);
    r.service->ChangeLanguage("Nemacki");
    EXPECT_EQ(r.mesh->text, "Eins");
    EXPECT_FLOAT_EQ(r.label->transform().localScale().y, 1.0f);
    r.service->ChangeLanguage("Engleski");
    EXPECT_FLOAT_EQ(r.label->transform().localScale().z, 3.0f);
    // textScale keeps the factor of the entry, not its product with the base scale.
    EXPECT_FLOAT_EQ(r.service->texts[0].textScale, 1.5f);
}

TEST(RegisteredTexts, FontAndLanguageFollowTheScript) {
    Registered r(0);
    r.root->SetActive(true);
    struct Case {
        const char* language;
        const std::string* font;
    };
    // Most of these languages have no file in the Scene, so their texts come from English. Font
    // and language name must still follow the chosen language, not the file the text came from.
    const Case cases[] = {{"Tajlandski", &r.service->thaiFont},
                          {"Ruski", &r.service->Russian},
                          {"Francuski", &r.service->StandardFont},
                          {"Arapski", &r.service->StandardFont},
                          {"Japanski", &r.service->StandardFont}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        r.service->ChangeLanguage(c.language);
        EXPECT_EQ(r.mesh->font, *c.font);
        EXPECT_EQ(r.mesh->language, c.language);
    }
}

TEST(RegisteredTexts, TheHouseServiceShowsCrossPromotionEntriesInPlaceOfFourInterfaceOnes) {
    Registered r(TextIds::kPromoPlayNow);
    // The interface file has no entry 153 here: only the cross-promotion file can fill it.
    r.root->SetActive(true);
    EXPECT_EQ(r.mesh->text, "Play now!");
    // The scale comes from the cross-promotion file along with the text: 1 × 0.6.
    EXPECT_FLOAT_EQ(r.label->transform().localScale().x, 0.6f);
    struct Case {
        int interfaceEntry;
        int external;
    };
    // The external numbers do not follow the interface order, so each pair is listed. For ordinary
    // entries the result is -1, which means the interface text stays.
    for (Case c : {Case{138, 1}, Case{149, 0}, Case{153, 4}, Case{154, 3}, Case{150, -1}, Case{8, -1}})
        EXPECT_EQ(Localization::ExternalGamesEntryFor(c.interfaceEntry), c.external) << c.interfaceEntry;
}

TEST(RegisteredTexts, ArabicIsDrawnShapedOnceAndInDisplayOrder) {
    Registered r(0);
    // Written while the service is still off, so the file is in place before any language is
    // applied.
    r.s.res.WriteEntries(std::string(kUi) + "Arapski.xml", {{"مرحبا 12", "1"}});
    r.root->SetActive(true);
    r.service->ChangeLanguage("Arapski");
    EXPECT_EQ(r.mesh->language, "Arapski");
    EXPECT_EQ(r.mesh->text, ui::ArabicShaper::Shape("مرحبا 12"));
    EXPECT_TRUE(r.mesh->preOrdered) << "the renderer must not order it a second time";
    r.service->ChangeLanguage("Nemacki");
    EXPECT_EQ(r.mesh->text, "Null");
    // The flag has to be cleared with the next language, or text that is not in display order
    // would be marked as if it were.
    EXPECT_FALSE(r.mesh->preOrdered);
}

// ---------------------------------------------------------------- the house

TEST(HouseTexts, TheHouseServiceNamesTheGrowthStagesAndFeedsTheLevelLabel) {
    Scene s;
    // Every interface entry gets a text, so none is a gap that would be filled from the four-entry
    // English file.
    std::vector<std::pair<std::string, std::string>> ui(TextIds::kInterfaceEntries, {"x", "1"});
    ui[8] = {"Stufe:", "1"};
    const char* stages[] = {"Baby", "Kita", "Kind", "Teen", "Student", "Erwachsen"};
    // Entry 8 is the prefix and entries 9 to 14 are the stages in order of growth; the two are
    // joined with a space, as in "Stufe: Baby".
    for (int i = 0; i < 6; ++i) ui[std::size_t(9 + i)] = {stages[i], "1"};
    ui[TextIds::kLevel] = {"Stufe", "1"};
    s.res.WriteEntries(std::string(kUi) + "Nemacki.xml", ui);
    // Both scenes create the same service, so any difference in the results comes from the scene
    // it wakes up in.
    s.e.sceneTable().Register(1, "house", [](engine::Engine& e) {
        e.CreateObject("LanguageControl")->AddComponent<Localization>();
    });
    s.e.sceneTable().Register(5, "elsewhere", [](engine::Engine& e) {
        e.CreateObject("LanguageControl")->AddComponent<Localization>();
    });

    // Stored before loading, because the service takes its language from the preferences when the
    // scene starts it.
    PlayerPrefs::SetString("language", "Nemacki");
    // The other scene has to come first: once the house has rewritten the static names, they would
    // no longer show whether this one leaves them alone.
    s.e.LoadSceneNow(5);
    EXPECT_EQ(ConstSet::sizeBaby, "Baby");  // left for the house's service
    s.e.LoadSceneNow(1);
    EXPECT_EQ(ConstSet::sizeBaby, "Stufe: Baby");
    // The second stage, entry 10, lands in sizeKind, and the last one, entry 14, in sizeAdult.
    EXPECT_EQ(ConstSet::sizeKind, "Stufe: Kita");
    EXPECT_EQ(ConstSet::sizeAdult, "Stufe: Erwachsen");
    ASSERT_TRUE(LevelController::interfaceText);
    EXPECT_EQ(LevelController::interfaceText(TextIds::kLevel), "Stufe");
    // Nothing is checked after this; leaving the house and running one frame only has to complete.
    s.e.LoadSceneNow(5);
    s.e.Frame(0.02);
}

}  // namespace

namespace {

TEST(CapitalLabels, LettersOfEveryCasedScriptAreRaisedAndTheRestKept) {
    // Two rows guard exceptions: final sigma becomes the ordinary capital, and ÷ must stay
    // although it sits among the lowercase Latin letters, where a fixed offset would turn it into
    // ×. The literals with \xff are split because the following c is a hex digit and would be read
    // as part of the escape.
    const struct {
        const char* text;
        const char* capitals;
    } cases[] = {
        {"Install", "INSTALL"},           {"Installér", "INSTALLÉR"},     {"Telepítés", "TELEPÍTÉS"},
        {"Instalează", "INSTALEAZĂ"},     {"Nainštalovať", "NAINŠTALOVAŤ"}, {"Zainstaluj", "ZAINSTALUJ"},
        {"Yükle", "YÜKLE"},               {"Cài đặt", "CÀI ĐẶT"},         {"Установить", "УСТАНОВИТЬ"},
        {"ștrand țară", "ȘTRAND ȚARĂ"},   {"ёж", "ЁЖ"},                   {"αλς", "ΑΛΣ"},
        {"تثبيت", "تثبيت"},               {"インストール", "インストール"}, {"安装", "安装"},
        {"설치", "설치"},                 {"ติดตั้ง", "ติดตั้ง"},          {"x1 ÷ 2!", "X1 ÷ 2!"},
        {"ab\xff" "c", "AB\xff" "C"},  // a byte that is not UTF-8 is kept
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::Capitals(c.text), c.capitals) << c.text;
}

}  // namespace
