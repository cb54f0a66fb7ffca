#include <gtest/gtest.h>

#include <string>

#include "services/TextWrap.hpp"

namespace {

TEST(TextWrap, BreaksAtSpacesWhereTheLanguageHasThemAndAnywhereElse) {
    struct Case {
        const char* name;
        std::string text;
        int columns;
        std::string wrapped;
    } cases[] = {
        {"fits", "Tap to continue", 20, "Tap to continue"},
        {"at the last space that fits", "Watch a short video and get coins.", 16, "Watch a short\nvideo and get\ncoins."},
        {"a space at the break is dropped", "abcd efgh", 4, "abcd\nefgh"},
        {"a word longer than a line", "Unterhaltungsprogramm ok", 10, "Unterhaltu\nngsprogram\nm ok"},
        {"line breaks stay", "one\ntwo three", 5, "one\ntwo\nthree"},
        {"wide characters take two columns", "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88", 4,
         "\xE3\x81\x82\xE3\x81\x84\n\xE3\x81\x86\xE3\x81\x88"},
        // Thai vowel marks sit on their letter and never start a line.
        {"combining marks stay on their letter", "\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB8\x81", 2,
         "\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB8\x81\xE0\xB8\xB4\n\xE0\xB8\x81"},
        {"empty", "", 5, ""},
        {"a width below one is one", "ab", 0, "a\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::WrapToColumns(c.text, c.columns), c.wrapped);
    }
}

TEST(TextWrap, ColumnsCountWideScriptsTwiceAndMarksNotAtAll) {
    EXPECT_EQ(ui::TextColumns("Spin again"), 10);
    EXPECT_EQ(ui::TextColumns("\xEB\x8B\xA4\xEC\x8B\x9C"), 4);                          // Korean
    EXPECT_EQ(ui::TextColumns("\xE0\xB8\x81\xE0\xB8\xB4"), 1);                          // Thai letter and mark
    EXPECT_EQ(ui::TextColumns("\xC3\xA9t\xC3\xA9"), 3);                                 // é t é
}

}  // namespace
