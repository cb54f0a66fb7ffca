// The shipped text resources: every language has every entry of every folder.
#include <gtest/gtest.h>

#include <set>

#include "core/Languages.hpp"
#include "tests/ui/LocalizationTestSupport.hpp"
#include "ui/Localization.hpp"
#include "ui/TextIds.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(VELLOP_SOURCE_DIR) / "resources";

// Load puts the language name straight after the path, so each path has to end in a slash.
struct Folder {
    const char* path;
    std::size_t minimum;  // entries the game names
};
// The interface folder has to stay first, because the later tests reach it as kFolders[0].
const Folder kFolders[] = {
    {"Lokalizacija/Interfejs/", TextIds::kInterfaceEntries},
    {"Lokalizacija/Notifikacije/", 23},
    {"Lokalizacija/MiniGamesExternal/", 11},
    {"Lokalizacija/MiniIgrice/", 38},
};

// An empty result means either that the file does not exist or that Parse refused it; callers see
// no difference. The name is built by joining, as in Lokalizacija/Interfejs/ + Ruski + .xml.
std::optional<Localization::Entries> Load(const Folder& f, std::string_view language) {
    const fs::path p = kRoot / (std::string(f.path) + std::string(language) + ".xml");
    if (!fs::exists(p)) return std::nullopt;
    return Localization::Parse(loctest::ReadFile(p), p.string());
}

class ShippedTexts : public ::testing::TestWithParam<std::string_view> {};

TEST_P(ShippedTexts, EveryFolderHasAsManyEntriesAsEnglishAndNoneIsEmpty) {
    loctest::LogReader log;  // a scale that does not parse is a fault here too
    for (const Folder& f : kFolders) {
        SCOPED_TRACE(f.path);
        const auto english = Load(f, "Engleski");
        ASSERT_TRUE(english);
        // Comparing sizes alone would still pass if every language lost the same entries, so the
        // English file is also held to a lower bound.
        ASSERT_GE(english->size(), f.minimum);
        const auto own = Load(f, GetParam());
        ASSERT_TRUE(own) << "no file";
        EXPECT_EQ(own->size(), english->size());
        for (std::size_t i = 0; i < own->size(); ++i) {
            const auto& t = own->texts[i];
            EXPECT_NE(t.find_first_not_of(" \t\n"), std::string::npos) << "entry " << i << " is empty";
        }
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_P(ShippedTexts, InterfaceTextsAreWrittenInTheLanguageNotLeftInEnglish) {
    if (GetParam() == "Engleski") GTEST_SKIP() << "the reference itself";
    const auto english = Load(kFolders[0], "Engleski");
    const auto own = Load(kFolders[0], GetParam());
    ASSERT_TRUE(english && own);
    // Words like "OK", "Tutorial" or "Student" are shared by many languages; a
    // file that repeats most of the English ones was never translated.
    int same = 0;
    // Each comparison adds 0 or 1. The loop ends with the shorter list, so a difference in length
    // is left to the test above.
    for (std::size_t i = 0; i < own->size() && i < english->size(); ++i) same += own->texts[i] == english->texts[i];
    // The limit is a tenth, rounded down: with 175 entries it is 17, so 16 identical ones pass and
    // 17 fail.
    EXPECT_LT(same, int(own->size() / 10)) << same << " entries identical to English";
    // The entries the code names hold what they are named for.
    const std::set<int> named = {TextIds::kStageWord, TextIds::kTooTired1, TextIds::kChooseLanguage};
    for (int i : named) EXPECT_NE(own->texts[std::size_t(i)], english->texts[std::size_t(i)]) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedTexts, ::testing::ValuesIn(Languages::Names()),
                         [](const auto& info) { return std::string(info.param); });

// Runs once, not per language: the title functions return entry numbers shared by all languages,
// and the first test already holds each file to the English size.
TEST(ShippedTexts, EveryPanelAndDialogTypeHasATitleEntry) {
    const auto english = Load(kFolders[0], "Engleski");
    ASSERT_TRUE(english);
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19}) {
        const int entry = TextIds::FullScreenTitle(type);
        // Stops at a negative entry before the casts below would turn -1 into a huge index.
        ASSERT_GE(entry, 0) << "panel " << type;
        EXPECT_LT(std::size_t(entry), english->size());
    }
    for (int type : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22}) {
        const int entry = TextIds::DialogTitle(type);
        ASSERT_GE(entry, 0) << "dialog " << type;
        EXPECT_LT(std::size_t(entry), english->size());
    }
    // These are the numbers left out of the lists above, plus values just outside them. A new
    // panel or dialog type has to move from here into its list.
    for (int none : {15, 18, 20, -1}) EXPECT_EQ(TextIds::FullScreenTitle(none), -1);
    for (int none : {7, 11, 20, 23}) EXPECT_EQ(TextIds::DialogTitle(none), -1);
    // The range checks would still pass if the entries shifted by one, so three are pinned by
    // their text.
    EXPECT_EQ(english->texts[std::size_t(TextIds::FullScreenTitle(8))], "Language");
    EXPECT_EQ(english->texts[std::size_t(TextIds::DialogTitle(21))], "Fresh and clean!");
    EXPECT_EQ(english->texts[std::size_t(TextIds::kLevel)], "Level");
}

}  // namespace
