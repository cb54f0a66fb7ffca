/*
 * Drives the level map on panel 3: the look of its buttons, the scroll position, the lower panel
 * with its item slots, the jumping figure and the name field. MapScreen sets the pet's level,
 * opens the screen and offers short ways to read the result. Tests then tap objects on screen or
 * call the map directly, and let time pass because the lower panel and the figure move over many
 * frames. ButtonClicked takes a number one higher than the level it means, while the tests
 * otherwise work with plain levels. The remaining tests cover the text filter of the name field
 * and the screen's page buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "tests/ui/DialogTestSupport.hpp"
#include "ui/ElementsToUnlockInterface.hpp"
#include "ui/LevelInfoFullScreenInterface.hpp"
#include "ui/LevelInfoMap.hpp"
#include "ui/LevelInfoMapButton.hpp"
#include "ui/Localization.hpp"
#include "rooms/NameKeyboard.hpp"
#include "ui/NameInputField.hpp"

namespace {

using engine::PlayerPrefs;
using Look = LevelInfoMapButton::Look;

struct MapScreen : dialogtest::HouseWithHub {
    LevelInfoFullScreenInterface& screen() { return *panels().Panel(3)->GetComponent<LevelInfoFullScreenInterface>(); }
    LevelInfoMap& map() { return *screen().Map->GetComponent<LevelInfoMap>(); }
    // Replaces the map's source of items with one that gives the same list for every level. The
    // lambda holds its own copy, so the list outlives this call and whatever the test does later.
    void Items(std::vector<UnlockedItem> items) {
        map().unlockedItems = [items](int) { return items; };
    }
    // The level is set before the screen opens, because opening lays out the map from it. The
    // single frame afterwards lets the new screen run once.
    void Open(int level) {
        ConstSet::level = level;
        nav().FullScreenLevelInfo();
        e.Frame(1.0 / 60);
    }
    Look LookOf(int level) { return map().levels[std::size_t(level)]->Shown(); }
    // Counts active slots only. The slot objects stay in the elements list whether they are shown
    // or hidden.
    int ShownSlots() {
        int n = 0;
        for (engine::Transform* s : map().elements) n += s->gameObject().activeSelf();
        return n;
    }
    std::string SlotName(int i) {
        return map().elements[std::size_t(i)]->gameObject().GetComponent<ElementsToUnlockInterface>()->textt->text;
    }
    std::string Caption() { return map().unlockText->text; }
    float ContentY() { return map().mapContent->localPosition().y; }
    // Works out where the figure should stand: to the left of the button when the next button lies
    // to the right, otherwise to the right of it. It reads the child at level + 1, so the level
    // needs a button after it. The z value is taken from the figure itself and is thus not tested.
    engine::Vec3 FigureOn(int level) {
        // Beside its button, away from the next one.
        engine::Vec3 b = map().MapButtons->GetChild(level)->localPosition();
        const float nextX = map().MapButtons->GetChild(level + 1)->localPosition().x;
        const float side = nextX > b.x ? -LevelInfoMap::kFigureSide : LevelInfoMap::kFigureSide;
        return {b.x + side, b.y + LevelInfoMap::kFigureLift, map().JumpingVellop->localPosition().z};
    }
    // Runs frames until the walk ends. The limit of 3000 frames, 50 seconds of scene time, makes a
    // walk that never ends show up as a failed check and not as a hanging test.
    void Walk(int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && map().characterMoving; ++i) e.Frame(1.0 / 60);
    }
};

// Notes the games service's achievements request.
class AchievementsAsked : public engine::Component {
public:
    AchievementsAsked() { Expose("PrikaziAchivmente", &AchievementsAsked::Take); }
    int count = 0;

private:
    void Take() { ++count; }
};

const std::vector<UnlockedItem> kThree = {{0, 3, "Party hat"}, {2, 2, "Tiles"}, {4, 5, "Sheets"}};

TEST(LevelMap, MarksPassedCurrentAndLockedLevelsAroundThePetsLevel) {
    // A level above the last is treated as the last: 70 gives current level 67 and the same scroll
    // position. The lower panel stays closed for levels 1 and 67 and opens for those between.
    struct Case {
        int level;
        int current;
        bool panelOpen;
        float scroll;
    } cases[] = {{1, 1, false, 67.0f}, {2, 2, true, 67.0f}, {12, 12, true, 57.5f}, {66, 66, true, 4.8f},
                 {67, 67, false, 3.2f}, {70, 67, false, 3.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        MapScreen h;
        h.Items(kThree);
        h.Open(c.level);
        EXPECT_EQ(h.map()._level, c.current);
        for (int i = 0; i <= LevelInfoMap::kLastLevel; ++i) {
            // For level 12, buttons 0 to 11 are passed, 12 is current and 13 to 67 are locked.
            const Look want = i < c.current ? Look::Passed : i == c.current ? Look::Current : Look::Locked;
            EXPECT_EQ(h.LookOf(i), want) << "button " << i;
            EXPECT_EQ(h.map().levels[std::size_t(i)]->transform().GetChild(2)->GetChild(1)->gameObject()
                          .GetComponent<engine::TextMesh>()->text,
                      std::to_string(i));
        }
        EXPECT_FLOAT_EQ(h.ContentY(), c.scroll);
        EXPECT_EQ(h.map().currentCharPosIndex, c.current);
        h.Seconds(1);
        EXPECT_EQ(h.map().PanelOpen(), c.panelOpen);
        // A closed panel shows no slot. Above level 61 two of the three items are shown, so level
        // 66 gives 2 where level 12 gives 3.
        EXPECT_EQ(h.ShownSlots(), !c.panelOpen ? 0 : c.current > 61 ? 2 : 3);
    }
}

TEST(LevelMap, ATappedHigherLevelShowsNoLookAndSaysWhenItUnlocks) {
    MapScreen h;
    h.Items(kThree);
    h.Open(12);
    // Lets the lower panel finish its opening movement first; a tap soon after a movement is put
    // off instead of answered at once.
    h.Seconds(1.2);
    h.TapObject("LevelMapButton (14)");
    EXPECT_EQ(h.LookOf(14), Look::LockedTapped);
    // Only the tapped button changes its look; its locked neighbour keeps the ordinary one.
    EXPECT_EQ(h.LookOf(13), Look::Locked);
    EXPECT_EQ(h.Caption(), Localization::GetText2(LevelInfoMap::kReachLevelText) + " 14");
    EXPECT_EQ(h.Caption(), "Reach level 14");
    // Lower levels, the pet's own included, read as reached.
    h.Seconds(0.6);
    // Button number 11 means level 10 and number 13, further down, means level 12, the pet's own.
    // Choosing a reached level also returns button 14 to its plain locked look.
    h.map().ButtonClicked(11);
    EXPECT_EQ(h.LookOf(14), Look::Locked);
    EXPECT_EQ(h.LookOf(10), Look::Passed);
    EXPECT_EQ(h.Caption(), "Reached!");
    h.map().ButtonClicked(13);
    EXPECT_EQ(h.Caption(), "Reached!");
}

TEST(LevelMap, TheItemSlotsShowWhatTheLevelBringsAndNothingStale) {
    struct Case {
        int level;
        // Five items are cut to three slots, and fewer items leave slots empty. Level 61 is the
        // last to show three; 64 shows two of its three. Levels 0, 1 and 67 show none, whatever
        // the source offers.
        std::size_t items;
        int shown;
    } cases[] = {{2, 3, 3}, {20, 5, 3}, {20, 1, 1}, {20, 0, 0}, {61, 3, 3}, {64, 3, 2}, {67, 2, 0}, {1, 3, 0}, {0, 3, 0}};
    const std::vector<UnlockedItem> five = {kThree[0], kThree[1], kThree[2], {1, 0, "Console"}, {3, 1, "Towel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.items) + " items");
        MapScreen h;
        h.Items(five);
        h.Open(30);
        h.Seconds(1.2);
        ASSERT_EQ(h.ShownSlots(), 3) << "the pet's own level filled every slot";
        // The shorter list replaces the full one only after the slots have been filled, so a slot
        // that is not cleared would be counted below.
        h.Items(std::vector<UnlockedItem>(five.begin(), five.begin() + long(c.items)));
        // These two calls fill the caption and slots directly, without a tap and the waiting that
        // goes with it.
        h.map().ShowUnlockOnThisLevel(c.level);
        h.map().RealSetElements(c.level, false);
        EXPECT_EQ(h.ShownSlots(), c.shown);
        for (int i = 0; i < c.shown; ++i) EXPECT_EQ(h.SlotName(i), five[std::size_t(i)].name);
    }
}

TEST(LevelMap, InformationForTheFirstAndLastLevels) {
    MapScreen h;
    h.Items(kThree);
    h.Open(30);
    h.Seconds(1.2);
    // Levels 0 and 1 unlock nothing: the lower panel closes.
    h.map().ButtonClicked(2);
    // Button number 2 means level 1, so the panel opened for level 30 closes with nothing to
    // replace it.
    EXPECT_FALSE(h.map().PanelOpen());
    EXPECT_FALSE(h.map().buttonsHolder->activeSelf());
    h.Seconds(1.2);
    // The last level: its caption, no slots.
    h.map().ButtonClicked(68);
    h.Seconds(1.2);
    // Number 68 means level 67. The tap opens the panel closed just before and scrolls the map to
    // 3.2, the position of the last level.
    EXPECT_TRUE(h.map().PanelOpen());
    EXPECT_EQ(h.ShownSlots(), 0);
    EXPECT_EQ(h.Caption(), "Reach level 67");
    EXPECT_FLOAT_EQ(h.ContentY(), 3.2f);
}

TEST(LevelMap, TheFigureJumpsCloseToAFarLevelAndWalksTheLastButtons) {
    MapScreen h;
    h.Open(1);
    h.Seconds(0.5);
    LevelInfoMap& m = h.map();
    EXPECT_LT(engine::Vec3::Distance(m.JumpingVellop->localPosition(), h.FigureOn(1)), 1e-4f);
    m.SetJumpingCharacterPosition(26);
    // From level 1 to 26 the figure does not walk the whole way: it is placed at 26 - 10 = 16
    // straight away and walks the remaining ten buttons.
    EXPECT_LT(engine::Vec3::Distance(m.JumpingVellop->localPosition(), h.FigureOn(16)), 1e-4f) << "10 below at once";
    // While walking, the index names the button being approached, here 17, and not the one the
    // figure stands on.
    EXPECT_EQ(m.currentCharPosIndex, 17);
    EXPECT_FLOAT_EQ(m.characterSpeed, LevelInfoMap::kFastSpeed);
    auto* hop = m.JumpingVellop->GetChild(0)->gameObject().GetComponent<engine::Animator>();
    EXPECT_TRUE(hop->GetBool("moving"));
    h.Walk();
    EXPECT_EQ(m.currentCharPosIndex, 26);
    EXPECT_LT(engine::Vec3::Distance(m.JumpingVellop->localPosition(), h.FigureOn(26)), 1e-4f);
    EXPECT_FALSE(hop->GetBool("moving"));
    // Down by two: one button at a time at the slow speed.
    m.SetJumpingCharacterPosition(24);
    // From 26 down to 24 is too near for a jump, so the next button is simply 25.
    EXPECT_EQ(m.currentCharPosIndex, 25);
    EXPECT_FLOAT_EQ(m.characterSpeed, LevelInfoMap::kSlowSpeed);
    // The walk waits while the lower panel moves.
    m.pauseMovingCauseAnim = true;
    // The position is copied before time passes. Half a second of frames must leave its height
    // exactly as it was while the pause flag is set.
    const engine::Vec3 held = m.JumpingVellop->localPosition();
    h.Seconds(0.5);
    EXPECT_EQ(m.JumpingVellop->localPosition().y, held.y);
    m.pauseMovingCauseAnim = false;
    h.Walk();
    EXPECT_EQ(m.currentCharPosIndex, 24);
}

TEST(LevelMap, ATapSoonAfterThePanelMovedShowsItsListHalfASecondLater) {
    MapScreen h;
    h.Items(kThree);
    h.Open(12);
    h.Seconds(1.5);
    ASSERT_TRUE(h.map().PanelOpen());
    // Closing the panel starts the half second in which the map does not yet open it again. The
    // tap 0.3 s later falls inside it and is only remembered.
    h.map().FingerDownMaydayMayday();
    ASSERT_FALSE(h.map().PanelOpen());
    h.Seconds(0.3);
    h.map().ButtonClicked(21);  // level 20
    // This is still the caption of the pet's own level 12; the answer for level 20 has not been
    // written yet.
    EXPECT_EQ(h.Caption(), "Reached!");
    EXPECT_TRUE(h.map().showelementsbool);
    // A second tap meanwhile waits for the same retry.
    h.map().ButtonClicked(10);
    // Button number 10 means level 9, which would read "Reached!". Only 0.3 s have passed since
    // the first tap, so nothing has changed. After 0.6 s the retry has run, and its caption names
    // level 20, the first of the two taps.
    h.Seconds(0.3);
    EXPECT_EQ(h.Caption(), "Reached!");
    h.Seconds(0.3);
    EXPECT_EQ(h.Caption(), "Reach level 20");
    EXPECT_FALSE(h.map().showelementsbool);
    EXPECT_TRUE(h.map().PanelOpen());
    // Closing again within half a second is refused.
    h.map().HideElements();
    EXPECT_TRUE(h.map().PanelOpen());
}

TEST(LevelMap, ATapOnTheOpenPanelOrTheMapBackgroundClosesIt) {
    for (bool background : {false, true}) {
        MapScreen h;
        h.Items(kThree);
        h.Open(12);
        h.Seconds(1.2);
        ASSERT_TRUE(h.map().PanelOpen());
        if (background) h.map().FingerDownMaydayMayday();
        else h.TapObject("ElementsHolderCollider");
        EXPECT_FALSE(h.map().PanelOpen());
        h.Seconds(1);
        // After the closing movement the panel has to rest at height 0 again, whichever way it was
        // closed.
        EXPECT_FLOAT_EQ(h.map().panel->localPosition().y, 0);
    }
}

TEST(LevelMap, TheLowerPanelSlidesIntoViewWithTheLevelsItems) {
    // On every opening, and on a level tapped after it was closed again.
    MapScreen h;
    h.Items(kThree);
    const engine::Camera* cam = engine::Camera::main();
    const float height = float(h.e.screenHeight());
    // Projects the lower and upper edge of an object to screen heights and requires both to lie
    // between 0 and the screen height. A missing or inactive object fails as well. The half height
    // is in world units, and the result carries a message with the measured span.
    auto onScreen = [&](engine::GameObject* g, float halfHeight) {
        if (!g || !g->activeInHierarchy()) return ::testing::AssertionFailure() << "not shown";
        const std::string name = g->name();
        const engine::Vec3 at = g->transform().position();
        const float low = cam->WorldToScreenPoint({at.x, at.y - halfHeight, at.z}).y;
        const float high = cam->WorldToScreenPoint({at.x, at.y + halfHeight, at.z}).y;
        if (low < 0 || high > height) return ::testing::AssertionFailure() << name << " spans " << low << " to " << high;
        return ::testing::AssertionSuccess();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        h.Open(12);
        h.Seconds(1.2);
        ASSERT_TRUE(h.map().PanelOpen());
        EXPECT_TRUE(onScreen(h.e.Find("ElementsHolderCollider"), 1.2f));
        ASSERT_EQ(h.ShownSlots(), 3);
        for (engine::Transform* slot : h.map().elements) EXPECT_TRUE(onScreen(&slot->gameObject(), 0.3f));
        // Closes the lower panel and then leaves the screen, so the second round starts from an
        // earlier closed state and not from a fresh scene.
        h.TapObject("ElementsHolderCollider");
        h.Seconds(1);
        h.BackKey();
        h.Seconds(0.5);
    }
}

TEST(LevelMap, LeavingWhileTheLowerPanelMovesLeavesNothingHiddenForTheNextOpening) {
    MapScreen h;
    h.Items(kThree);
    h.Open(12);
    h.Seconds(1.5);
    // Starts a closing movement that the back key interrupts in the next step. The panel is
    // inactive just then, and the next opening has to make it visible again.
    h.map().HideElements();
    EXPECT_FALSE(h.map().panel->gameObject().activeSelf()) << "hidden while it moves";
    h.BackKey();
    ASSERT_EQ(h.ShownPanel(), -1);
    h.Seconds(1);
    h.Open(12);
    h.Seconds(1.5);
    EXPECT_TRUE(h.map().panel->gameObject().activeSelf());
    EXPECT_TRUE(h.map().PanelOpen());
    EXPECT_EQ(h.ShownSlots(), 3);
}

TEST(LevelMap, RenamingStoresTheNameTheNextOpeningShows) {
    // With the lower panel open (level 12) and closed (level 1).
    for (auto [name, level] : {std::pair{std::string("Mrvica"), 12}, std::pair{std::string(), 1}}) {
        SCOPED_TRACE("\"" + name + "\"");
        MapScreen h;
        h.Open(level);
        EXPECT_EQ(h.map().nameField->text(), LevelInfoMap::kDefaultName);
        h.Seconds(1.5);
        h.TapObject("EditNameButton");
        // At level 12 the lower panel is already open, so no OK button appears. At level 1 it is
        // closed and has to be opened for the name, which brings the button.
        EXPECT_EQ(h.map().buttonsHolder->activeSelf(), level == 1) << "the OK button comes with a panel opened for the name";
        // The field takes the focus only after this delay; text queued earlier would not reach it.
        h.Seconds(LevelInfoMap::kEditNameDelay + 0.1);
        ASSERT_TRUE(h.map().nameField->isFocused());
        EXPECT_EQ(h.ShownSlots(), 0);
        // Backspaces arrive as typed text. Six of them empty the field of the default name, so
        // what is stored is the new name alone.
        for (int i = 0; i < 6; ++i) h.e.input().QueueText("\b");
        h.e.input().QueueText(name);
        h.e.Frame(1.0 / 60);
        h.e.input().QueueKey(engine::KeyCode::Return, true);
        h.e.Frame(1.0 / 60);
        h.e.input().QueueKey(engine::KeyCode::Return, false);
        h.e.Frame(1.0 / 60);
        EXPECT_FALSE(h.map().nameField->isFocused());
        // The fallback "none" tells a stored empty name apart from no stored name. The empty case
        // must also come back empty below, not as the default name.
        EXPECT_EQ(PlayerPrefs::GetString(LevelInfoMap::kNameKey, "none"), name);
        h.TapObject(std::string("Full Screen (3) - Level Info/X"));
        h.Seconds(0.5);
        h.Open(level);
        EXPECT_EQ(h.map().nameField->text(), name);
    }
}

TEST(NameInputField, TypingKeepsToTheLimitAndDeletesWholeCharacters) {
    struct Case {
        std::string before, typed;
        int limit;
        // The limit counts characters, not bytes: "Ана" plus "ёё" with limit 4 keeps one "ё",
        // although the result takes eight bytes. Backspace removes a whole "Ž", a further one on
        // an empty text does nothing, and line breaks and tabs are dropped without using up the
        // limit.
        std::string after;
    } cases[] = {{"", "Vellop", 13, "Vellop"},       {"Vellop", "\b\b", 13, "Vell"},
                 {"", "Abcdefghijklmnop", 13, "Abcdefghijklm"}, {"Žaba", "\b", 13, "Žab"},
                 {"Ž", "\b\b", 13, ""},             {"Ана", "ё", 4, "Анаё"},
                 {"Ана", "ёё", 4, "Анаё"},          {"Vel", "\nlop\t", 13, "Vellop"}};
    for (const Case& c : cases) EXPECT_EQ(NameInputField::Typed(c.before, c.typed, c.limit), c.after) << c.before << "+" << c.typed;
}

// The level map's field and the naming screen's keyboard keep the same characters of what is typed.
TEST(NameInputField, DropsWhatTheNamingScreenDrops) {
    // Control and direction characters are written as UTF-8 bytes: C2 85 is U+0085 and E2 80 AE is
    // U+202E. C5 announces a two-byte character, but "l" cannot continue one, so C5 is dropped and
    // "l" stays. A \x escape swallows every hex digit after it, so take care when adding a case
    // whose next letter is a to f.
    const struct {
        const char* what;
        std::string typed, kept;
    } cases[] = {
        {"plain letters", "Mila", "Mila"},
        {"DEL", "Mi\x7Fla", "Mila"},
        {"tab and escape", "Mi\t\x1Bla", "Mila"},
        {"a C1 control", "Mi\xC2\x85la", "Mila"},
        {"right-to-left override", "Mi\xE2\x80\xAEla", "Mila"},
        {"left-to-right embedding and pop", "\xE2\x80\xAAMi\xE2\x80\xACla", "Mila"},
        {"isolates", "Mi\xE2\x81\xA7la\xE2\x81\xA9", "Mila"},
        {"a broken byte sequence", "Mi\xC5la\xFF", "Mila"},
        {"letters of other scripts", "Žaba Миа ميلا", "Žaba Миа ميلا"},
    };
    for (const auto& c : cases) {
        // A limit of 40 is longer than any case, so a difference can come only from the filter.
        EXPECT_EQ(NameInputField::Typed("", c.typed, 40), c.kept) << c.what;
        engine::Engine e;
        auto* keyboard = e.CreateObject("Tastatura")->AddComponent<NameKeyboard>();
        keyboard->Type(c.typed);
        EXPECT_EQ(keyboard->text(), c.kept) << c.what;
    }
}

TEST(LevelInfoScreen, PagesLeavingAndAchievements) {
    MapScreen h;
    auto* asked = h.e.Find("GooglePlay")->AddComponent<AchievementsAsked>();
    // Set before opening, since the stage text is filled in for the size the pet has then.
    ConstSet::size = 3;
    h.Open(12);
    EXPECT_EQ(h.screen().size[0]->text, "Stage: Kid");
    h.TapObject("InfoButton");
    // The two pages exclude each other: the information button hides the map as it shows the
    // details, and the map button turns that round.
    EXPECT_FALSE(h.screen().Map->activeSelf());
    EXPECT_TRUE(h.screen().LevelInfo->activeSelf());
    EXPECT_EQ(h.screen().levelNumber->text, "12");
    h.TapObject("AchButton");
    EXPECT_EQ(asked->count, 1);
    h.TapObject("MapButton");
    EXPECT_TRUE(h.screen().Map->activeSelf());
    h.BackKey();
    EXPECT_EQ(h.ShownPanel(), -1);
    h.Seconds(0.5);
    EXPECT_EQ(h.ShownRoom(), 0);
}

// Levels 1 to 3 share the top position, and from 4 on the value falls. Levels outside 1 to 67,
// such as 0, 68 and -2, all give 3.0.
TEST(LevelMap, MapPositionsFollowTheMapArtwork) {
    struct Case {
        int level;
        float y;
    } cases[] = {{1, 67.0f}, {3, 67.0f}, {4, 65.5f}, {30, 40.0f}, {66, 4.8f}, {67, 3.2f}, {0, 3.0f}, {68, 3.0f}, {-2, 3.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LevelInfoMap::MapPosition(c.level), c.y) << c.level;
}

}  // namespace
