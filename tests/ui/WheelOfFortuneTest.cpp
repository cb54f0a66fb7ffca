/*
 * Drives the wheel-of-fortune screen through a simulated house and checks its rules from opening
 * to leaving. Each test builds a Wheel, opens the screen, then moves time forward with Seconds and
 * presses buttons either by tapping or by calling their handlers. The screen holds the fields,
 * rest angle and button groups, while its tocak member holds the spin state: okreciTocak is true
 * while the wheel moves, and vrtiTocak turns false once it has been told to slow down. Static
 * values such as ConstSet::hasVideo and ConstSet::videoType steer the outcome, so tests that
 * depend on them set them before the step that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/TextMesh.hpp"
#include "tests/ui/DialogTestSupport.hpp"
#include "ui/AktivirajRukuNaStopDugme.hpp"
#include "ui/CentrirajSpinAgainDugme.hpp"
#include "ui/PodesavanjePoljaNaTocku.hpp"
#include "ui/tocakSrece.hpp"
#include "ui/wheeloffortune.hpp"

namespace {

using engine::PlayerPrefs;

// The screen is fetched anew from panel 19 on each call, so no reference is kept from before the
// panel is opened. Open must run before the tests rely on amounts or button groups, and it already
// uses up 0.05 s of the delay before the first spin.
struct Wheel : dialogtest::HouseWithHub {
    tocakSrece& screen() { return *panels().Panel(19)->GetComponent<tocakSrece>(); }
    wheeloffortune& spin() { return *screen().tocak; }
    void Open() {
        nav().FullScreenWheelOfFortune();
        Seconds(0.05);
    }
    int Group() {
        // Gives the index of the one active button group, -1 when none is active and -2 when
        // several are. Two groups left on together therefore fail a comparison with any real index
        // instead of passing as the first or last of them.
        int shown = -1;
        for (std::size_t i = 0; i < screen().sviDugmici.size(); ++i)
            if (screen().sviDugmici[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
    int Amount(int field) {
        // Reads the amount the field component holds, not its label, so it can be compared
        // separately with the coins paid and with the text shown.
        return screen().polja[std::size_t(field)]->gameObject().GetComponent<PodesavanjePoljaNaTocku>()->dobitak;
    }
    void RestAt(float degrees) { screen().pivotTocak->SetLocalEulerAngles({0, 0, degrees}); }
    std::string Won() {
        return screen().holderNagrada[0]->GetChild(1)->gameObject().GetComponent<engine::TextMesh>()->text;
    }
};

TEST(WheelOfFortune, TheFieldUnderThePointerComesFromTheRestAngle) {
    // Eight fields of 45 degrees each, with the lower edge belonging to the field: 44.9 is still
    // field 0 and 45.0 is field 1. 359.6 must give 7, which rounding to whole degrees first would
    // turn into 360 and so field 0. Negative angles wrap round, so -45 counts as 315.
    struct Case {
        float degrees;
        int field;
    } cases[] = {{0, 0}, {44.9f, 0}, {45.0f, 1}, {90.0f, 2}, {180.0f, 4}, {314.99f, 6}, {315.0f, 7}, {359.6f, 7},
                 {360.0f, 0}, {-45.0f, 7}, {-0.5f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees");
        EXPECT_EQ(tocakSrece::FieldAt(c.degrees), c.field);
    }
    // And from the wheel itself, paying that field.
    for (const Case& c : {Case{44.9f, 0}, Case{45.0f, 1}, Case{359.6f, 7}}) {
        // Three of the angles are repeated through the real screen, to show that the payment, the
        // label and the buttons agree with FieldAt.
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees on the wheel");
        Wheel w;
        w.Open();
        w.Seconds(0.05);  // the fields have their amounts
        // The wheel is marked as standing before the angle is set by hand; StaoJeTocak is then
        // called directly in place of a full slowdown.
        w.spin().okreciTocak = false;
        w.RestAt(c.degrees);
        // Read before StaoJeTocak, because that call adds the prize.
        const int before = w.Coins();
        w.screen().StaoJeTocak();
        EXPECT_EQ(w.screen().redniBrojDobitneNagrade, c.field);
        EXPECT_EQ(w.Coins(), before + w.Amount(c.field));
        EXPECT_EQ(w.Won(), std::to_string(w.Amount(c.field)));
        EXPECT_EQ(w.Group(), 2);
    }
}

TEST(WheelOfFortune, EveryFieldShowsANewAmountFrom100To199OnEachSpin) {
    Wheel w;
    w.Open();
    w.Seconds(0.05);
    std::vector<int> first;
    for (int round = 0; round < 2; ++round) {
        std::vector<int> now;
        // Every field must give coins and keep its label in step with its amount; 100 and 199 are
        // both allowed.
        for (int i = 0; i < tocakSrece::kFields; ++i) {
            auto* f = w.screen().polja[std::size_t(i)]->gameObject().GetComponent<PodesavanjePoljaNaTocku>();
            EXPECT_GE(f->dobitak, 100);
            EXPECT_LE(f->dobitak, 199);
            EXPECT_EQ(f->nagradeKoini->text, "+" + std::to_string(f->dobitak));
            EXPECT_EQ(f->VratiTipNagrade(), TipPoljaNagrade::Koini);
            now.push_back(f->dobitak);
        }
        // The first round has nothing to compare with. The whole lists are compared, since a
        // single field may well draw the same amount twice.
        if (round == 1) {
            EXPECT_NE(now, first) << "a spin again draws all eight again";
        }
        first = now;
        // Resetting starts the redraw, and the short wait lets the new amounts arrive before the
        // next round reads them.
        w.screen().ResetujSve();
        w.Seconds(0.05);
    }
}

TEST(WheelOfFortune, TheRampWithTheDefaultFactorsOnAFixedStep) {
    Wheel w;
    w.Open();
    w.Seconds(0.2);
    wheeloffortune& s = w.spin();
    // These factors replace the scene's own, and both speeds start at 1, so the expected numbers
    // below depend on nothing but the step.
    s.brzina = 10;
    s.ubrzanje = 200;
    s.animTocka->speed = 1;
    s.lampice->speed = 1;
    const float dt = 0.02f;
    // 10 * 200 * 0.02 adds 40 to the speed of 1, giving 41. The lights gain a thousandth of the
    // wheel's new speed: 0.041 now, then 0.010 in the next step once the wheel is held at 10.
    s.Ramp(dt);
    EXPECT_FLOAT_EQ(s.animTocka->speed, 41) << "one step past the top speed";
    EXPECT_FLOAT_EQ(s.lampice->speed, 1.041f);
    s.Ramp(dt);
    EXPECT_FLOAT_EQ(s.animTocka->speed, 10) << "then held at it";
    EXPECT_FLOAT_EQ(s.lampice->speed, 1.051f);
    // Does by hand what Stop does to the ramp. The next step takes 400 * 0.02 = 8 off, leaving 2;
    // the one after would reach -6, which ends the spin and pays.
    s.vrtiTocak = false;
    const int before = w.Coins();
    s.Ramp(dt);
    EXPECT_FLOAT_EQ(s.animTocka->speed, 2) << "400 a second down";
    EXPECT_TRUE(s.okreciTocak);
    s.Ramp(dt);
    EXPECT_FALSE(s.okreciTocak) << "at or below zero the wheel stands";
    EXPECT_FALSE(s.animTocka->enabled());
    EXPECT_EQ(s.lampice->GetInteger("id"), 2);
    EXPECT_EQ(w.Group(), 2);
    EXPECT_EQ(w.Coins(), before + w.Amount(w.screen().OdrediNagradu()));
}

TEST(WheelOfFortune, InTheHouseStopSlowsTheWheelToAStandstillThatPaysThePointersField) {
    Wheel w;
    w.Open();
    EXPECT_EQ(w.Group(), 0);
    w.Seconds(0.12);
    ASSERT_TRUE(w.spin().okreciTocak) << "spinning 0.1 s after opening";
    w.Seconds(1.0);
    EXPECT_FLOAT_EQ(w.spin().animTocka->speed, wheeloffortune::kTopSpeed);
    // Sampled twice at full speed, because the animator's speed alone would not prove that the
    // pivot really turns.
    const float turnedAt = w.screen().pivotTocak->localEulerAngles().z;
    w.Seconds(0.1);
    EXPECT_NE(w.screen().pivotTocak->localEulerAngles().z, turnedAt) << "the wheel turns";
    w.TapObject("StopDugme");
    EXPECT_EQ(w.Group(), 1);
    // Scene factors: 0.08 less speed a physics step, so 10 takes 125 steps of 0.02 s.
    w.Seconds(2.4);
    // After 2.4 s about 120 steps have passed, so some 0.4 of the speed is left: still moving, but
    // below 1. The next 0.2 s covers the remaining steps.
    EXPECT_TRUE(w.spin().okreciTocak);
    EXPECT_LT(w.spin().animTocka->speed, 1.0f);
    // Taken while the wheel still moves, since the prize is paid at the moment it stops.
    const int before = w.Coins();
    w.Seconds(0.2);
    ASSERT_FALSE(w.spin().okreciTocak);
    const float rest = w.screen().pivotTocak->localEulerAngles().z;
    const int field = tocakSrece::FieldAt(rest);
    EXPECT_EQ(w.Coins(), before + w.Amount(field));
    w.Seconds(1);
    EXPECT_FLOAT_EQ(w.screen().pivotTocak->localEulerAngles().z, rest) << "it stays where it stopped";
    // Set before the tap, because collecting is what chooses between the group that offers a video
    // and the one with only Close.
    ConstSet::hasVideo = false;
    w.TapObject("CollectDugme");
    EXPECT_EQ(w.Group(), 4) << "no video loaded: only Close";
    EXPECT_TRUE(w.screen().mozeDaIzadje);
}

TEST(WheelOfFortune, ButtonsFollowTheWheel) {
    Wheel w;
    w.Open();
    w.Seconds(0.5);
    // The handler is called directly, so the check covers its own guard and not just whether the
    // button can be reached.
    w.spin().Dugme_Collect_Klik();
    EXPECT_EQ(w.Group(), 0) << "Collect before the wheel stops does nothing";
    w.TapObject("CloseDugme");
    EXPECT_FALSE(w.spin().vrtiTocak) << "Close while speeding up acts as Stop";
    EXPECT_EQ(w.ShownPanel(), 19) << "and does not leave";
    // Counted after the first stop, so the comparisons below see only what the second Stop adds.
    const int clicks = w.SoundsPlayed(0);
    const int stops = w.SoundsPlayed(wheeloffortune::kStopSound);
    w.spin().Dugme_Stop_Klik();
    EXPECT_EQ(w.SoundsPlayed(0), clicks + 1) << "a second Stop only clicks";
    EXPECT_EQ(w.SoundsPlayed(wheeloffortune::kStopSound), stops);
    w.spin().Dugme_Close_Klik();
    EXPECT_EQ(w.ShownPanel(), 19) << "Close while slowing down does nothing";
    EXPECT_EQ(w.Group(), 1);
}

// One way of leaving the wheel: the room it is opened from, the kind of video last asked for, and
// where Close must lead.
struct LeaveCase {
    const char* name;
    int room;
    ConstSet::VideoAdType lastVideo;
    int roomAfter;  // -1: the coins shop opens instead
};

TEST(WheelOfFortune, CloseReturnsToTheRoomItWasOpenedFrom) {
    const LeaveCase cases[] = {
        {"from the kitchen", 1, ConstSet::VideoAdType::defaultType, 1},
        {"from the bedroom after a spin again", 3, ConstSet::VideoAdType::SpinAgain, 3},
        {"from the living room", 0, ConstSet::VideoAdType::LevelUp, 0},
        {"after the coins shop's video: back to the shop", 2, ConstSet::VideoAdType::ShopButton, -1},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Wheel w;
        // Room 0 needs no travel. The others go by way of the bathroom, which is room 2 itself;
        // rooms 1 and 3 take one more move from there.
        if (c.room != 0) {
            w.nav().ActivateBathRoom();
            w.Seconds(0.3);
            if (c.room == 1) w.nav().ActivateKitchen();
            if (c.room == 3) w.nav().ActivateBedRoom();
            w.Seconds(0.3);
        }
        ASSERT_EQ(w.ShownRoom(), c.room);
        // Close reads this to choose its target: ShopButton leads back to the coins shop, panel 6,
        // and the other kinds tried here lead to the room.
        ConstSet::videoType = c.lastVideo;
        w.Open();
        // Only about 0.05 s after opening the wheel is not turning yet, so this tap must leave
        // group 0 in place. The second tap, 0.25 s later, is the one that counts.
        w.TapObject("StopDugme");
        w.Seconds(0.05);
        ASSERT_EQ(w.Group(), 0) << "Stop before the wheel turns does nothing";
        w.Seconds(0.2);
        w.TapObject("StopDugme");
        // Longer than the 2.5 s a slowdown from top speed takes.
        w.Seconds(3);
        ASSERT_EQ(w.Group(), 2);
        w.TapObject("CloseDugme");  // collects and leaves
        w.Seconds(0.5);
        if (c.roomAfter < 0) {
            EXPECT_EQ(w.ShownPanel(), 6);
            EXPECT_TRUE(w.Logged("shop_other_way_click"));
        } else {
            EXPECT_EQ(w.ShownPanel(), -1);
            EXPECT_EQ(w.ShownRoom(), c.roomAfter);
        }
    }
}

TEST(WheelOfFortune, TheSpinningSoundEndsWithTheWheel) {
    // The controller is looked up at each call and not captured, so the same lambda serves both
    // blocks, each with its own Wheel.
    auto loop = [] { return SoundController::sc->Sounds[std::size_t(wheeloffortune::kSpinLoop)]->isPlaying(); };
    {
        SCOPED_TRACE("Stop");
        Wheel w;
        w.Open();
        EXPECT_TRUE(loop());
        w.Seconds(0.2);
        w.TapObject("StopDugme");
        EXPECT_FALSE(loop());
    }
    {
        // The sound bank's own stops spare this loop, so leaving must end it.
        SCOPED_TRACE("Close before the first spin");
        Wheel w;
        w.Open();
        ASSERT_FALSE(w.spin().okreciTocak);
        w.TapObject("CloseDugme");
        w.Seconds(0.5);
        EXPECT_EQ(w.ShownPanel(), -1);
        EXPECT_FALSE(loop());
    }
}

TEST(WheelOfFortune, SpinAgainOnlyAfterARewardedVideo) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "a video is loaded" : "no video");
        Wheel w;
        // Recording starts before the screen opens, so a count of 1 after Collect also proves that
        // opening did not ask for a video.
        auto& hub = w.Record("Comunication");
        w.Open();
        w.Seconds(0.2);
        w.spin().Dugme_Stop_Klik();
        w.Seconds(3);
        ConstSet::hasVideo = video;
        w.TapObject("CollectDugme");
        EXPECT_EQ(hub.Count("ProveriVideoReklame WheelOfFortune"), 1);
        EXPECT_EQ(w.Group(), video ? 3 : 4);
        const int before = w.Coins();
        // Called directly in both rounds, so that without a video the handler itself must refuse
        // to start one.
        w.spin().Dugme_Watch_Klik();
        EXPECT_EQ(hub.Count("PustiVideoReklame"), video ? 1 : 0);
        EXPECT_EQ(w.Group(), video ? 3 : 4) << "nothing turns before the video has been watched";
        if (!video) continue;
        EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::SpinAgain);
        // The hub calls the shown wheel back once the video has paid.
        EXPECT_TRUE(w.e.SendMessageTo("Full Screen (19) - Wheel Of Fortune", "OdgledaoJeVideo"));
        // The reward puts the screen back to its opening state: the Stop group is shown and
        // leaving is barred until the new spin has paid.
        EXPECT_EQ(w.Group(), 0);
        EXPECT_FALSE(w.screen().mozeDaIzadje);
        w.Seconds(0.15);
        EXPECT_TRUE(w.spin().okreciTocak) << "the next spin starts";
        EXPECT_EQ(w.Coins(), before) << "a new spin pays only when it stops";
    }
}

TEST(WheelOfFortune, TheHandPointsAtStopSoonerTheVeryFirstTime) {
    Wheel w;
    // Relies on Find passing over inactive objects, as the hand is hidden by deactivating it and
    // not by destroying it.
    auto hand = [&] { return w.e.Find("Ruka") != nullptr; };
    w.Open();
    EXPECT_FALSE(hand());
    // With the 0.05 s from Open this makes 0.55 s, just past the 0.5 s wait used while the key is
    // not stored yet.
    w.Seconds(0.5);
    EXPECT_TRUE(hand());
    EXPECT_EQ(PlayerPrefs::GetString(AktivirajRukuNaStopDugme::kShownKey), "aaa");
    w.Seconds(5.05);
    EXPECT_FALSE(hand()) << "hidden after 5 s";
    w.Seconds(2);
    EXPECT_TRUE(hand()) << "back 2 s later";
    // Leaving the Stop group and coming back is what enables the hand's component again and
    // restarts its timing, now with the key stored.
    w.screen().PodesiDugmice(1);
    w.screen().ResetujSve();  // the next spin shows the Stop group again
    w.Seconds(1.9);
    EXPECT_FALSE(hand()) << "later showings wait 2 s";
    w.Seconds(0.15);
    EXPECT_TRUE(hand());
}

TEST(WheelOfFortune, TheSpinAgainLabelAndIconStayCentredOnTheLabelsPlace) {
    Wheel w;
    auto& centre = *w.e.FindObjectOfType<CentrirajSpinAgainDugme>(true);
    engine::TextMesh& label = *centre.spinAgainText;
    const engine::Vec3 start = label.transform().localPosition();
    // The first text comes back at the end: if each update moved the label from its current place
    // and not from the start, the last round would show it.
    for (const char* text : {"Spin again", "Encore un tour, gratuit", "Spin again"}) {
        SCOPED_TRACE(text);
        label.text = text;
        centre.Update();
        // Half the label's width plus 49, divided by 100 to turn label units into scene units, is
        // how far the icon stands to the right of the label's middle.
        const float w2 = CentrirajSpinAgainDugme::LabelWidth(text, label.fontSize) / 2;
        EXPECT_NEAR(label.transform().localPosition().x, start.x - 0.365f, 1e-4) << "from the start, never drifting";
        EXPECT_NEAR(centre.videoIcon->localPosition().x, start.x - 0.365f + (w2 + 49) / 100, 1e-4);
    }
    // A very long label must not count as wider than 500.
    EXPECT_LE(CentrirajSpinAgainDugme::LabelWidth(std::string(200, 'w'), 28), 500);
}

}  // namespace
