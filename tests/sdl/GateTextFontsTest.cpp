// Every text of the start-up gate, in each of its languages, is drawn with real
// glyphs: the faces found cover its Arabic, Japanese, Korean and Chinese.
#include <gtest/gtest.h>

#include "engine/text/TextEngine.hpp"
#include "services/LocalizationManager.hpp"

namespace {

using Lang = LocalizationManager::LaguageEnums;

TEST(GateTextFonts, EveryGateTextOfEveryLanguageHasAGlyphForEachCharacter) {
    engine::text::TextEngine text;
    ASSERT_TRUE(text.HasFonts());
    for (std::size_t i = 1; i < LocalizationManager::kCodes.size(); ++i) {
        const Lang language = Lang(i);
        engine::text::TextStyle style;
        style.language = LocalizationManager::RenderTag(language);
        const auto table = LocalizationManager::ReadTable(language);
        ASSERT_FALSE(table.empty()) << LocalizationManager::CodeOf(language);
        for (std::size_t entry = 0; entry < table.size(); ++entry) {
            const engine::text::TextLayout layout = text.LayoutText(table[entry], style);
            ASSERT_FALSE(layout.glyphs.empty()) << LocalizationManager::CodeOf(language) << " entry " << entry;
            for (const auto& g : layout.glyphs)
                EXPECT_NE(g.glyph, 0u) << LocalizationManager::CodeOf(language) << " entry " << entry << " \""
                                       << table[entry] << "\" has a character no face covers";
        }
    }
}

}  // namespace
