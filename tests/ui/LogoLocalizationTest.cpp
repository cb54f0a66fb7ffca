/*
 * Checks that a logo component puts the sprite name for a language on the renderer of its object's
 * child, with the Engleski picture as the common fallback. The parameterised test first lets
 * activation apply the stored language, then calls CheckLanguage itself, so each case starts from
 * Logo/Ruski and a call that changed nothing would fail. A last test runs the component on an
 * object that has no child.
 */
#include "ui/LogoLocalization.hpp"

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"

namespace {

struct LogoCase {
    const char* language;
    const char* sprite;
};

class LogoByLanguage : public ::testing::TestWithParam<LogoCase> {};

TEST_P(LogoByLanguage, ShowsTheLanguagesOwnLogoOrTheCommonOne) {
    const LogoCase& c = GetParam();
    engine::Log::SetEcho(false);
    engine::Engine e;
    engine::PlayerPrefs::SetString("language", "Ruski");
    engine::GameObject* root = e.CreateObject("Logo");
    // Kept inactive while it is built, so that activation finds the child, its renderer and the
    // stored language already in place.
    root->SetActive(false);
    engine::GameObject* picture = e.CreateObject("Picture", root);
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    auto* logo = root->AddComponent<LogoLocalization>();
    root->SetActive(true);
    EXPECT_EQ(sprite->sprite, "Logo/Ruski") << "shown, it takes the stored language";
    logo->CheckLanguage(c.language);
    EXPECT_EQ(sprite->sprite, c.sprite) << c.language;
    EXPECT_TRUE(picture->activeSelf());
    engine::Log::SetEcho(true);
}

// Names without a logo, the empty one and a path among them, must give the fallback and not end up
// inside a sprite name.
INSTANTIATE_TEST_SUITE_P(Languages, LogoByLanguage,
                         ::testing::Values(LogoCase{"Japanski", "Logo/Japanski"}, LogoCase{"Arapski", "Logo/Arapski"},
                                           LogoCase{"Engleski", "Logo/Engleski"}, LogoCase{"Srpski", "Logo/Engleski"},
                                           LogoCase{"Rumunski", "Logo/Engleski"}, LogoCase{"Slovacki", "Logo/Engleski"},
                                           LogoCase{"Ceski", "Logo/Ceski"},
                                           LogoCase{"../../etc/passwd", "Logo/Engleski"},
                                           LogoCase{"", "Logo/Engleski"}));

TEST(LogoByLanguage, WithoutAChildNothingHappens) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    engine::GameObject* root = e.CreateObject("Logo");
    auto* logo = root->AddComponent<LogoLocalization>();
    logo->CheckLanguage("Ruski");  // must not reach for a child that is not there
    EXPECT_EQ(root->transform().childCount(), 0);
    engine::Log::SetEcho(true);
}

}  // namespace
