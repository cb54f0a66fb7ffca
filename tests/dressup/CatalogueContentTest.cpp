// The authored content: what ships passes every check, a wrong category length is
// refused, levels bring their new items evenly, and every item has its name in
// every language.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Languages.hpp"
#include "dressup/CatalogueContent.hpp"
#include "engine/Resources.hpp"
#include "tests/dressup/CatalogueTestSupport.hpp"
#include "ui/Localization.hpp"

namespace {

const char* const kCatalogues[] = {"DressCharacter", "DressLiving", "DressKitchen", "DressBathRoom", "DressBedRoom"};

// Counts the entries of one language; the count is the upper bound that the catalogue rules use
// for nameIndex.
int Names() {
    auto e = Localization::Read("Lokalizacija/ImenaItema/", "Engleski", nullptr);
    return int(e.size());
}

// A file that cannot be opened gives an empty string and no failure here, so a wrong fixture name
// shows up only in what the caller checks.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(VELLOP_SOURCE_DIR) + "/tests/fixtures/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CatalogueContent, ShippedContentPassesEveryCheck) {
    dressuptest::Fresh fresh;
    const int names = Names();
    // Asserted because the number goes into every catalogue's rules below. The same count is
    // expected of each language in the last test, so adding an item name means changing both.
    ASSERT_EQ(names, 455);
    std::vector<CatalogueContent> all;
    for (const char* c : kCatalogues) {
        SCOPED_TRACE(c);
        all.push_back(CatalogueContent::Load(CatalogueContent::ResourceOf(c)));
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // messages. RulesFor is dereferenced unchecked, so each name in kCatalogues must have
        // rules.
        EXPECT_EQ(all.back().Validate(*CatalogueContent::RulesFor(c, names)), std::vector<std::string>{});
    }
    // The pointers are taken in a second loop, once all is complete, because push_back may move
    // the elements and leave earlier pointers dangling.
    std::vector<const CatalogueContent*> ptrs;
    for (const auto& c : all) ptrs.push_back(&c);
    EXPECT_EQ(CatalogueContent::ValidateUnlockSpread(ptrs), std::vector<std::string>{});
}

TEST(CatalogueContent, AWrongCategoryLengthIsRefused) {
    dressuptest::Fresh fresh;
    const CatalogueContent c = CatalogueContent::Parse(Fixture("catalogue_short_category.xml"), "fixture");
    // Parsing has to succeed, which shows that a wrong length is not a parse error: it is found by
    // Validate, against the rules of the named catalogue.
    ASSERT_TRUE(c.errors.empty());
    const auto errors = c.Validate(*CatalogueContent::RulesFor("DressBathRoom", 100));
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
    EXPECT_NE(errors[0].find("category 2: 3 items, expected 4"), std::string::npos) << errors[0];
}

TEST(CatalogueContent, OtherContentMistakesAreNamed) {
    dressuptest::Fresh fresh;
    struct Case {
        const char* what;
        std::string xml;
        const char* expect;
    } cases[] = {
        {"short palette", R"(<catalogue name="x"><palette>#ffffff #000000 #ff0000</palette>
            <category><item nameIndex="0" active="1"/></category></catalogue>)", "3 colours, expected at least 4"},
        {"name out of range", R"(<catalogue name="x"><palette>#ffffff #000000 #ff0000 #00ff00</palette>
            <category><item nameIndex="9" active="1"/></category></catalogue>)", "name entry 9"},
        {"negative price", R"(<catalogue name="x"><palette>#ffffff #000000 #ff0000 #00ff00</palette>
            <category><item nameIndex="0" price="-5" active="1"/></category></catalogue>)", "price -5"},
        {"level past the map", R"(<catalogue name="x"><palette>#ffffff #000000 #ff0000 #00ff00</palette>
            <category><item nameIndex="0" level="70" active="1"/></category></catalogue>)", "unlock level 70"},
        {"two defaults", R"(<catalogue name="x"><palette>#ffffff #000000 #ff0000 #00ff00</palette>
            <category><item nameIndex="0" active="1"/><item nameIndex="0" active="1"/></category></catalogue>)",
         "2 default choices"},
    };
    CatalogueContent::Rules rules;
    rules.lengths = {-1};
    rules.rugPalettes = -1;
    // Three names allow the entries 0 to 2, so nameIndex 9 is out of range while the 0 used by the
    // other cases is accepted.
    rules.nameCount = 3;
    for (const Case& c : cases) {
        const auto errors = CatalogueContent::Parse(c.xml, "case").Validate(rules);
        bool found = false;
        // One message with the expected text is enough; a case may raise others as well without
        // failing.
        for (const auto& e : errors) found = found || e.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << c.what;
    }
}

TEST(CatalogueContent, TheSpreadRuleCountsEveryCatalogue) {
    CatalogueContent a, b;
    a.categories.resize(1);
    b.categories.resize(1);
    auto add = [](CatalogueContent& c, int level, int n) {
        for (int i = 0; i < n; ++i) {
            CatalogueElement e;
            e.unlockAtLvl = level;
            c.categories[0].elements.push_back(e);
        }
    };
    // Gives every level from 2 to 61 two items, so the additions in b decide which level breaks
    // the rule. At level 11 each catalogue brings only two, and the error appears because they are
    // summed to four.
    for (int level = 2; level <= 61; ++level) add(a, level, 2);
    add(b, 10, 1);  // level 10: three in all
    add(b, 11, 2);  // level 11: four
    add(b, 62, 3);  // past 61: at most two
    // The messages are expected in ascending level order, 11 before 62. Level 10 with three items
    // raises none.
    const auto errors = CatalogueContent::ValidateUnlockSpread({&a, &b});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("level 11 brings 4"), std::string::npos);
    EXPECT_NE(errors[1].find("level 62 brings 3"), std::string::npos);
}

TEST(CatalogueContent, EveryLanguageNamesEveryItem) {
    dressuptest::Fresh fresh;
    for (int i = 0; i < Languages::kCount; ++i) {
        const std::string lang(Languages::NameAt(i));
        std::vector<std::string> gaps;
        const auto e = Localization::Read("Lokalizacija/ImenaItema/", lang, &gaps);
        EXPECT_EQ(e.size(), 455u) << lang;
        // The conditional keeps gaps[0] from being read when there are no gaps, since the message
        // is an ordinary expression on the vector.
        EXPECT_TRUE(gaps.empty()) << lang << ": " << (gaps.empty() ? "" : gaps[0]);
        // Checked apart from gaps, so an entry that exists but has no text fails too, with its
        // language and position.
        for (std::size_t k = 0; k < e.size(); ++k) EXPECT_FALSE(e.texts[k].empty()) << lang << " " << k;
    }
    // Spot checks that the words are the language's own.
    EXPECT_EQ(Localization::Read("Lokalizacija/ImenaItema/", "Francuski", nullptr).texts[0], "Aucun");
    EXPECT_EQ(Localization::Read("Lokalizacija/ImenaItema/", "Nemacki", nullptr).texts[0], "Nichts");
}

}  // namespace
