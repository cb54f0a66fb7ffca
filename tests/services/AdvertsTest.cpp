// The advert layer, the hub's interstitials and rewarded videos, the entry advert
// screen and the native adverts, on the test advert service.
#include <gtest/gtest.h>

#include "core/StoredDate.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "services/InterstitialAdObject.hpp"
#include "services/NativeAdKontroler4OurGames.hpp"
#include "services/ReklamaNaPocetku.hpp"
#include "engine/Prefs.hpp"
#include "services/native_ad_calculations.hpp"
#include "tests/services/HubFixture.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/tocakSrece.hpp"

namespace {

using engine::PlayerPrefs;
using hubtest::Game;
using State = BaseAd::AdState;
using Strings = std::vector<std::string>;

// An advert manager alone, with its state reports written down.
struct Layer : Game {
    AdsManager* m = nullptr;
    // The key is the descriptor's address, not its unit id, so two descriptors that name the same
    // unit can be told apart.
    std::vector<std::pair<const GameAdInfo*, State>> reports;
    // The listener captures `this`, so a Layer must stay where it was built: a copy would leave
    // the reports going to the first one.
    Layer() {
        m = e.CreateObject("AdsManager")->AddComponent<AdsManager>();
        Frames(1);
        m->AddStateListener([this](const GameAdInfo& i, State s) { reports.emplace_back(&i, s); });
    }
    // Keeps the order in which the reports arrived. The caller has to pass the very object it gave
    // to LoadAd, since an equal copy has another address and finds nothing.
    std::vector<State> States(const GameAdInfo& info) const {
        std::vector<State> out;
        for (auto& [i, s] : reports)
            if (i == &info) out.push_back(s);
        return out;
    }
    // Plays the advert service's part for the latest request of the unit. The listener is called
    // directly, so the request is marked as answered by hand. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void Answer(const GameAdInfo& info, bool ok) {
        auto p = doubles.ads->Last(info.adUnitID());
        ASSERT_TRUE(p);
        p->answered = true;
        p->listener.loadCompleted(ok, ok ? "" : "No fill.");
    }
};

// These live at file scope so that their addresses hold for a whole test, which the search by
// address in States relies on. The last argument is the gap in seconds between shows, and zero
// asks for none.
const GameAdInfo kInter("unit/inter", GameAdInfo::AdType::Interstitial, 0);
const GameAdInfo kRewarded("unit/rewarded", GameAdInfo::AdType::RewardedVideo, 0);

// Takes one advert through load, show, close and reload, then through a load that fails. The order
// matters, since each step starts from the state the one before it left.
TEST(AdvertLayer, TheStateMachineFollowsLoadsShowsAndCloses) {
    Layer l;
    l.m->LoadAd(&kRewarded);
    l.m->LoadAd(&kRewarded);
    EXPECT_EQ(l.doubles.ads->LoadCount("unit/rewarded"), 1) << "no second request while one runs";
    l.Answer(kRewarded, true);
    bool shown = false;
    l.m->ShowAd(&kRewarded, [&](bool ok) { shown = ok; });
    // The handle is taken before the reload further down. After that, Last would return the new
    // request, and the destroyed flag has to be read from the old one.
    auto first = l.doubles.ads->Last("unit/rewarded");
    EXPECT_EQ(first->shows, 1);
    first->listener.opened();
    EXPECT_FALSE(shown) << "the show callback comes through the main-thread queue";
    l.Frames(1);
    EXPECT_TRUE(shown);
    first->listener.closed();
    l.m->LoadAd(&kRewarded);
    EXPECT_TRUE(first->destroyed) << "a closed advert's handle is destroyed before the next load";
    // The ignored second LoadAd leaves no entry. The last two entries both come from the third
    // LoadAd, which first destroys the closed advert and only then asks for a new one.
    EXPECT_EQ(l.States(kRewarded), (std::vector<State>{State::InProcessOfLoading, State::Loaded, State::PresentedToUser,
                                                       State::Closed, State::Destroyed, State::InProcessOfLoading}));
    // A failed load leaves it not loaded; a show then answers false at once.
    l.Answer(kRewarded, false);
    // Starts as true, so a false afterwards proves that the callback ran. No frame passes in
    // between, so this refusal comes straight from ShowAd and not through the queue.
    bool answered = true;
    l.m->ShowAd(&kRewarded, [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(l.m->AdFor("unit/rewarded")->state(), State::NotLoaded);
}

// The advert loads properly and then fails while it is being presented. It ends as Closed rather
// than NotLoaded, the state a failed load leaves.
TEST(AdvertLayer, AFailedShowClosesAndAnswersFalse) {
    Layer l;
    l.m->LoadAd(&kInter);
    l.Answer(kInter, true);
    // An empty optional keeps "never answered" apart from "answered false", which a plain bool
    // would mix up.
    std::optional<bool> got;
    l.m->ShowAd(&kInter, [&](bool ok) { got = ok; });
    l.doubles.ads->Last("unit/inter")->listener.failedToShow("boom");
    l.Frames(1);
    EXPECT_EQ(got, false);
    EXPECT_EQ(l.m->AdFor("unit/inter")->state(), State::Closed);
}

// The limit is exclusive: at exactly 3600 s the advert is still good and LoadAd does nothing,
// while at 3601 s it is destroyed and requested again.
TEST(AdvertLayer, ALoadedAdvertExpiresAfterAnHour) {
    struct Case {
        double age;
        bool reloads;
    };
    for (Case c : {Case{3600, false}, Case{3601, true}}) {
        Layer l;
        l.m->LoadAd(&kRewarded);
        l.Answer(kRewarded, true);
        l.e.AdvanceRealTimeOnly(c.age);
        // Drops the reports of the first load, so that what remains was caused by the second
        // LoadAd alone.
        l.reports.clear();
        l.m->LoadAd(&kRewarded);
        if (c.reloads) {
            EXPECT_EQ(l.States(kRewarded), (std::vector<State>{State::Destroyed, State::InProcessOfLoading})) << c.age;
            EXPECT_EQ(l.doubles.ads->LoadCount("unit/rewarded"), 2);
        } else {
            EXPECT_TRUE(l.reports.empty()) << c.age;
            EXPECT_EQ(l.doubles.ads->LoadCount("unit/rewarded"), 1);
        }
    }
}

// Adverts are held by unit id, and the descriptor that comes first settles the kind of object. A
// later descriptor with the same id gets that object even when its type differs.
TEST(AdvertLayer, DescriptorsOfOneUnitShareTheFirstOnesObject) {
    const GameAdInfo entry("unit/shared", GameAdInfo::AdType::Interstitial, 0);
    const GameAdInfo appOpen("unit/shared", GameAdInfo::AdType::AppOpenAd, 0);
    Layer l;
    l.m->LoadAd(&entry);
    l.Answer(entry, true);
    // The unit is already loaded through `entry`, so this call finds a ready advert and sends no
    // request.
    l.m->LoadAd(&appOpen);
    EXPECT_EQ(l.doubles.ads->LoadCount("unit/shared"), 1);
    // The cast succeeds only if the object is still an interstitial, although the latest LoadAd
    // named an app-open advert.
    EXPECT_NE(dynamic_cast<InterstitialAdObject*>(l.m->AdFor("unit/shared")), nullptr);
    EXPECT_TRUE(l.States(appOpen).empty()) << "its reports carry the first descriptor";
    EXPECT_EQ(l.States(entry).back(), State::Loaded);
}

// After DestroyAllAds the manager holds no object for the unit at all, so AdFor gives null and a
// show is refused at once instead of finding an advert in the Destroyed state.
TEST(AdvertLayer, DestroyingEveryAdvertLeavesNothingToShow) {
    Layer l;
    l.m->LoadAd(&kInter);
    l.Answer(kInter, true);
    l.m->DestroyAllAds();
    bool got = true;
    l.m->ShowAd(&kInter, [&](bool ok) { got = ok; });
    EXPECT_FALSE(got);
    EXPECT_EQ(l.m->AdFor("unit/inter"), nullptr);
    EXPECT_EQ(l.States(kInter).back(), State::Destroyed);
    // A descriptor of type None has no advert class behind it. LoadAd accepts it but creates
    // nothing, so callers of AdFor must be ready for null.
    const GameAdInfo none("unit/none", GameAdInfo::AdType::None, 0);
    l.m->LoadAd(&none);
    EXPECT_EQ(l.m->AdFor("unit/none"), nullptr);
}

// The gap runs from the moment the advert opened. With a gap of 30, a show 10 s later is held back
// and one at 10 + 21 = 31 s goes through.
TEST(AdvertLayer, AnInterstitialKeepsItsGapBetweenShows) {
    const GameAdInfo gapped("unit/gap", GameAdInfo::AdType::Interstitial, 30);
    Layer l;
    // Puts the clock well past the 30 s gap before the first show, so that only the time since an
    // open is under test.
    l.e.AdvanceRealTimeOnly(100);
    l.m->LoadAd(&gapped);
    l.Answer(gapped, true);
    l.m->ShowAd(&gapped, {});
    auto h = l.doubles.ads->Last("unit/gap");
    h->listener.opened();
    l.e.AdvanceRealTimeOnly(10);
    // The state is put back to Loaded by hand. Otherwise the second show could be refused because
    // the advert is already presented, and the gap would not be tested.
    l.m->AdFor("unit/gap")->SetAdCurrentState(State::Loaded);
    l.m->ShowAd(&gapped, {});
    EXPECT_EQ(h->shows, 1) << "10 s after the last open the advert waits";
    l.e.AdvanceRealTimeOnly(21);
    // No new load or state change comes before this call, so the refused show must have left the
    // advert ready.
    l.m->ShowAd(&gapped, {});
    EXPECT_EQ(h->shows, 2);
}

// ------------------------------------------------------------------ the entry screen

struct Entry : Game {
    // Scene 13 holds the entry screen. The one frame lets it start and ask for its advert, which
    // the tests then answer or leave open.
    void Enter() {
        e.LoadSceneNow(13);
        Frames(1);
    }
    // The stored session counter serves as the sign that the game has started: 0 means not yet, 1
    // means once, and 2 would mean a double start.
    int Sessions() { return prefs().GetInt("Sesija", 0); }
};

// Both answers have the same result, because the screen only waits to learn how the load ended. A
// loaded advert is left unshown.
TEST(EntryScreen, ALoadedOrFailedAdvertStartsTheGameAtOnceWithoutShowingIt) {
    for (bool loaded : {true, false}) {
        Entry g;
        g.Enter();
        EXPECT_EQ(g.Sessions(), 0) << "the screen waits for the advert's answer";
        EXPECT_LE(g.e.audio().MasterVolumeDb(), -80.0f) << "the screen is silent";
        ASSERT_TRUE(g.AnswerLoad(GameAds::InterstitialAdOnEntry(), loaded));
        EXPECT_EQ(g.Sessions(), 1);
        EXPECT_EQ(g.doubles.ads->Last(GameAds::InterstitialAdOnEntry().adUnitID())->shows, 0);
        EXPECT_EQ(g.e.Find("ReklamaNaPocetku"), nullptr);
        EXPECT_EQ(g.e.audio().MasterVolumeDb(), 0.0f) << "the volume saved when it opened comes back";
        // Six more seconds give a timer left over from the screen the chance to start the game
        // again, which would raise the counter to 2.
        g.Seconds(6);
        EXPECT_EQ(g.Sessions(), 1);
    }
}

TEST(EntryScreen, WithoutAnAnswerTheGameStartsAfterTheTimeOut) {
    Entry g;
    g.Enter();
    // Stops 0.2 s short of the limit. The 0.4 s that follow end 0.2 s past it, so the start is
    // pinned to the time-out without depending on a single frame.
    g.Seconds(ReklamaNaPocetku::kAnswerTimeout - 0.2);
    EXPECT_EQ(g.Sessions(), 0);
    g.Seconds(0.4);
    EXPECT_EQ(g.Sessions(), 1);
    // The late answer changes nothing.
    g.AnswerLoad(GameAds::InterstitialAdOnEntry(), true);
    g.Seconds(2);
    EXPECT_EQ(g.Sessions(), 1);
}

// Three things could start the game here: the button, the advert's answer and the time-out. Only
// the button's delayed hand-over may do so, and only once.
TEST(EntryScreen, ContinueStartsTheGameOnceAfterItsHandOver) {
    Entry g;
    g.Enter();
    // Funnel marks are kept for first-time players only, so without this flag the stored "asd"
    // checked at the end would be missing.
    ConstSet::firstTimeUser = true;
    g.e.SendMessageTo("ReklamaNaPocetku", "ContinueButtonClicked");
    // The screen is gone at once while the game has yet to start, so the delayed start must
    // survive the removal of this object.
    EXPECT_EQ(g.e.Find("ReklamaNaPocetku"), nullptr);
    // The hand-over falls between 1.4 s and 1.6 s after the click. The advert's answer is slipped
    // in before it, to show that it does not start the game early.
    g.Seconds(1.4);
    EXPECT_EQ(g.Sessions(), 0);
    g.AnswerLoad(GameAds::InterstitialAdOnEntry(), true);
    g.Seconds(0.2);
    EXPECT_EQ(g.Sessions(), 1);
    g.Seconds(6);
    EXPECT_EQ(g.Sessions(), 1);
    EXPECT_EQ(g.prefs().GetString("ftu1_4_continue_click"), "asd");
}

// ------------------------------------------------------------------ rewarded videos in the house

struct House : Game {
    // The coins are set after the scene has run its first frames, so loading cannot overwrite
    // them. Memory and prefs get the same amount, since the tests compare both after a payment.
    House() {
        e.LoadSceneNow(1);
        Frames(2);
        ConstSet::coinsCount = 1234;
        prefs().SetInt("coinsCount", 1234);
    }
    // Makes sure that a video is ready, whether the hub has one already or has to ask for it. The
    // `answered` check keeps a request from being answered twice.
    std::shared_ptr<platform::FakeAdService::Pending> LoadedVideo() {
        hub().ProveriVideoReklame("");
        auto p = doubles.ads->Last(GameAds::RewardedVideo().adUnitID());
        if (p && !p->answered) AnswerLoad(GameAds::RewardedVideo(), true);
        return doubles.ads->Last(GameAds::RewardedVideo().adUnitID());
    }
    // Plays the video for `purpose`; `toTheEnd` false closes it early.
    void Watch(ConstSet::VideoAdType purpose, bool toTheEnd) {
        // Follows the order of a real video: load, set the purpose, play, open, perhaps earn the
        // reward, close. The purpose has to be set before the play call, since the payout depends
        // on it. The frames at the end let queued work finish before a test looks at the result.
        auto p = LoadedVideo();
        ConstSet::videoType = purpose;
        hub().PustiVideoReklame();
        p->listener.opened();
        // The reward is reported before the close. When it is missing, the close counts as leaving
        // early and nothing is paid.
        if (toTheEnd) p->listener.rewardEarned();
        p->listener.closed();
        Frames(2);
    }
};

TEST(RewardedVideo, TheChestVideoPaysOnceIntoTheRealWallet) {
    House h;
    h.Watch(ConstSet::VideoAdType::TreasureChest, true);
    // The chest adds 100 coins, 1234 + 100 = 1334, in memory and in the prefs alike.
    EXPECT_EQ(ConstSet::coinsCount, 1334);
    EXPECT_EQ(h.prefs().GetInt("coinsCount"), 1334);
    EXPECT_EQ(h.prefs().GetInt("BrojOdgledanihVidea"), 1);
    EXPECT_FALSE(ConstSet::watchedVideoReward) << "no flow may pay this video again";
    // This setting stays at 200 although the chest paid 100, so the chest's amount does not come
    // from it.
    EXPECT_EQ(ConstSet::watchedVideoCoinsReward, 200);
    EXPECT_FALSE(Comunication::blockListeningVideo);
    EXPECT_TRUE(Comunication::moguNotifikacije);
}

TEST(RewardedVideo, AVideoClosedEarlyOrNeverLoadedPaysNothingAndRestoresTheFlags) {
    House h;
    h.Watch(ConstSet::VideoAdType::TreasureChest, false);
    EXPECT_EQ(ConstSet::coinsCount, 1234);
    EXPECT_FALSE(Comunication::blockListeningVideo);
    EXPECT_TRUE(Comunication::moguNotifikacije);
    // An early close does not even create the counter, so the key is missing rather than zero.
    EXPECT_FALSE(h.prefs().HasKey("BrojOdgledanihVidea"));
    // Asked to play with no video loaded: nothing plays and nothing stays blocked.
    h.AnswerLoad(GameAds::RewardedVideo(), false);
    // No opened or closed event follows this call, so there is no later moment to lift the block.
    // The flags have to be free again when it returns.
    h.hub().PustiVideoReklame();
    EXPECT_FALSE(Comunication::blockListeningVideo);
    EXPECT_TRUE(Comunication::moguNotifikacije);
}

TEST(RewardedVideo, EachPurposeReachesItsReceiver) {
    struct Case {
        ConstSet::VideoAdType purpose;
        int coinsAfter;
        // An empty string means that no closing event is looked for, as with the default purpose.
        const char* doneEvent;
    };
    using V = ConstSet::VideoAdType;
    // Only the chest changes the wallet. The other purposes leave it at 1234 even though the video
    // was watched to its end.
    const Case cases[] = {
        {V::TreasureChest, 1334, "rw_treasure_chest_done"},
        {V::SkipSleep, 1234, "rw_skip_sleep_done"},
        {V::LevelUp, 1234, "rw_level_up_done"},
        // The coins-shop purposes pay only while the shop is open.
        {V::ShopButton, 1234, "rw_shop_coins_done"},
        {V::defaultType, 1234, ""},
    };
    for (const Case& c : cases) {
        House h;
        h.Watch(c.purpose, true);
        EXPECT_EQ(ConstSet::coinsCount, c.coinsAfter) << int(c.purpose);
        auto ev = h.doubles.Events();
        // The common start event comes first for every purpose in the table, before the one that
        // names the purpose.
        EXPECT_EQ(ev.front(), "rewarded_all_start");
        if (*c.doneEvent) {
            EXPECT_NE(std::find(ev.begin(), ev.end(), c.doneEvent), ev.end()) << c.doneEvent;
        }
    }
}

TEST(RewardedVideo, ASpinAgainVideoResetsTheWheelOnShow) {
    House h;
    h.e.Find("ControlFlow")->GetComponent<ControlFlow>()->FullScreenWheelOfFortune();
    h.Frames(3);
    auto* wheel = h.e.FindObjectOfType<tocakSrece>();
    ASSERT_NE(wheel, nullptr);
    // Set to true by hand, so that a false after the video can only come from the reset.
    wheel->mozeDaIzadje = true;
    h.Watch(ConstSet::VideoAdType::SpinAgain, true);
    EXPECT_FALSE(wheel->mozeDaIzadje) << "the wheel was reset for another spin";
    EXPECT_EQ(ConstSet::coinsCount, 1234);
}

// The counter goes up first and the new number picks the events. A stored 5 becomes 6, which has
// only an early-days event. A stored 2 becomes 3, which has none. A stored 9 becomes 10, which has
// both kinds while the player is new.
TEST(RewardedVideo, TheWatchedVideoCountSendsItsMilestones) {
    struct Case {
        int stored;  // -1: none yet
        double daysSinceFirst;
        Strings events;
    };
    // The three-day limit is exclusive: 2.5 days after the first start the sixth video still sends
    // its event, at exactly 3.0 days it sends nothing.
    const Case cases[] = {
        {-1, 0, {"rw_watched_1", "rw_watched_1_under_3_days"}},
        {5, 2.5, {"rw_watched_6_under_3_days"}},
        {5, 3.0, {}},
        {2, 0, {}},
        {9, 0, {"rw_watched_10", "rw_watched_10_under_3_days"}},
    };
    for (const Case& c : cases) {
        hubtest::LoneHub h;
        if (c.stored >= 0) h.prefs().SetInt("BrojOdgledanihVidea", c.stored);
        // The first start is placed relative to the test clock: 2.5 days means 2.5 * 86400 =
        // 216000 s before kStart.
        StoredDate::Save("VremePrvogPaljenjaRetention",
                         engine::DateTime::FromUnixSeconds(hubtest::kStart - c.daysSinceFirst * 86400, engine::DateTimeKind::Local));
        h.hub().DodajNaBrojOdgledanihVidea();
        EXPECT_EQ(h.doubles.Events(), c.events) << c.stored << " after " << c.daysSinceFirst;
        EXPECT_EQ(h.doubles.Events("attribution"), c.events);
        EXPECT_EQ(h.prefs().GetInt("BrojOdgledanihVidea"), c.stored < 0 ? 1 : c.stored + 1);
    }
}

TEST(RewardedVideo, TheAvailabilityFollowsTheLoads) {
    hubtest::LoneHub h;
    const std::string unit = GameAds::RewardedVideo().adUnitID();
    h.hub().ProveriVideoReklame("Kovceg");
    EXPECT_FALSE(ConstSet::hasVideo) << "a load that starts answers no at once";
    // The first request is still open, so asking again must not send another one.
    h.hub().ProveriVideoReklame("Kovceg");
    EXPECT_EQ(h.doubles.ads->LoadCount(unit), 1);
    // The answer itself switches hasVideo on. The hub does not have to be asked again.
    h.AnswerLoad(GameAds::RewardedVideo(), true);
    EXPECT_TRUE(ConstSet::hasVideo);
    // An hour later the video is stale: it is reloaded and answers no, then yes.
    h.e.AdvanceRealTimeOnly(3601);
    h.hub().ProveriVideoReklame("Kovceg");
    EXPECT_FALSE(ConstSet::hasVideo);
    h.AnswerLoad(GameAds::RewardedVideo(), true);
    EXPECT_TRUE(ConstSet::hasVideo);
    EXPECT_EQ(h.doubles.ads->LoadCount(unit), 2);
}

TEST(RewardedVideo, TheNativeMuteMessagesBlockListeningAndSilenceTheGame) {
    hubtest::LoneHub h;
    // With the sound setting on, the second message has to bring the full volume back, which the
    // last check relies on.
    ConstSet::soundOn = true;
    h.e.SendMessageTo("Comunication", "UgasiZvukZaVideoReklame", std::string("x"));
    EXPECT_TRUE(Comunication::blockListeningVideo);
    EXPECT_LE(h.e.audio().MasterVolumeDb(), -80.0f);
    h.e.SendMessageTo("Comunication", "UpaliZvukZaVideoReklame", std::string("x"));
    EXPECT_FALSE(Comunication::blockListeningVideo);
    EXPECT_EQ(h.e.audio().MasterVolumeDb(), 0.0f);
}

// The hub's own gate counts from the last advert shown. "LevelUp" is refused after 10 s and
// allowed after 10 + 21 = 31 s, and the refused request does not restart the count.
TEST(Interstitials, OneInGameInterstitialPerThirtySeconds) {
    hubtest::LoneHub h;
    // One handle is enough for the whole test, since both shows are counted on it.
    auto churn = h.doubles.ads->Last(GameAds::InterstitialChurn().adUnitID());
    ASSERT_TRUE(churn) << "the hub loads the in-game interstitial when it starts";
    h.AnswerLoad(GameAds::InterstitialChurn(), true);
    h.hub().Reklame("Sleep");
    EXPECT_EQ(churn->shows, 1);
    EXPECT_FALSE(Comunication::moguNotifikacije);
    h.Seconds(10);
    h.hub().Reklame("LevelUp");
    EXPECT_EQ(churn->shows, 1);
    h.Seconds(21);
    h.hub().Reklame("LevelUp");
    EXPECT_EQ(churn->shows, 2);
    EXPECT_EQ(h.hub().arg_za_reklame, "LevelUp");
    // "Start" hands over to the start-up set-up even when the gate refuses the advert.
    h.hub().Reklame("Start");
    EXPECT_EQ(churn->shows, 2);
    // The start-up work follows after a delay, and the session counter shows that it ran although
    // no advert did.
    h.Seconds(1.6);
    EXPECT_EQ(h.prefs().GetInt("Sesija"), 1);
}

TEST(Interstitials, AMiniGameSceneNamesThePlacement) {
    EXPECT_EQ(Comunication::PlacementLabel(3), "Vuroz_Uvidi");
    EXPECT_EQ(Comunication::PlacementLabel(10), "Zazudo_Rizaz");
    EXPECT_EQ(Comunication::PlacementLabel(1), "");
    hubtest::LoneHub h;
    // Ten calls would reach the milestone. The eleventh shows that the event belongs to the tenth
    // alone and is not repeated from there on.
    for (int i = 0; i < 11; ++i) h.hub().ShownInterstitial("");
    EXPECT_EQ(h.doubles.Events(), (Strings{"int_imp_10"}));
}

// ------------------------------------------------------------------ native adverts

platform::NativeAdContent Content(bool icon, int images) {
    platform::NativeAdContent c;
    c.headline = "Garden";
    c.callToAction = "OPEN";
    c.body = "Grow flowers.";
    // Without an icon the field keeps its default, which is how a test asks for the fall-back to
    // the first image.
    if (icon) c.icon = "Ads/native_icon";
    for (int i = 0; i < images; ++i) c.images.push_back("Ads/native_image" + std::to_string(i));
    return c;
}

// The icon wins even when images are there. With neither, the headline is still taken over, but
// the advert does not count as ready and no picture is named.
TEST(NativeBubble, TheBubbleTakesTheIconElseTheFirstImage) {
    struct Case {
        bool icon;
        int images;
        const char* picture;
        bool ready;
    };
    for (Case c : {Case{true, 2, "Ads/native_icon", true}, Case{false, 2, "Ads/native_image0", true},
                   Case{false, 0, "", false}}) {
        hubtest::LoneHub h;
        h.Frames(2);
        ASSERT_EQ(h.doubles.ads->nativeRequests.size(), 2u) << "the bubble and the full-screen advert are asked for";
        // Requests are answered in the order they were made, so this one goes to the bubble and
        // leaves the full-screen request open.
        h.doubles.ads->AnswerNative(Content(c.icon, c.images));
        h.Frames(2);
        EXPECT_EQ(h.hub().textureNativeBubble, c.picture);
        EXPECT_EQ(NativeAdKontroler::ad_loaded, c.ready);
        EXPECT_EQ(NativeAdKontroler::title_text_str, "Garden");
    }
}

TEST(NativeBubble, AClickCountsAndReloadsTwoSecondsLater) {
    hubtest::LoneHub h;
    h.Frames(2);
    h.doubles.ads->AnswerNative(Content(true, 1));
    h.Frames(2);
    // Counted before the click, because the start has already made requests and only the one added
    // by the click matters.
    std::size_t before = h.doubles.ads->nativeRequests.size();
    h.hub().KliknutoInstallDugme();
    EXPECT_EQ(h.doubles.Events(), (Strings{"nt_all_cl", "nt_bubble_cl"}));
    h.Seconds(1.9);
    EXPECT_EQ(h.doubles.ads->nativeRequests.size(), before);
    // 1.9 s after the click nothing has been asked for, at 2.1 s there is exactly one new request.
    // The bubble stays not loaded until that request is answered.
    h.Seconds(0.2);
    EXPECT_EQ(h.doubles.ads->nativeRequests.size(), before + 1);
    EXPECT_FALSE(NativeAdKontroler::ad_loaded);
}

TEST(NativeBubble, ThePromotionInstallButtonPromotesOrOpensItsGame) {
    hubtest::LoneHub h;
    auto* bubble = h.e.CreateObject("BubblePromotion")->AddComponent<NativeAdKontroler4OurGames>();
    // Room 0 gives the event value "bubble_livingroom" checked below.
    ConstSet::activeRoomIndex = 0;
    bubble->SetCurrentAdType(NativeAdKontroler4OurGames::type::Vinsy);
    bubble->KliknutoDugmeInstall();
    auto events = h.doubles.analytics->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameterValue, "bubble_livingroom");
    EXPECT_EQ(h.doubles.links->opened.size(), 1u) << "the store page of the promoted game";
    // Clears what the first click asked about, so that the list compared at the end holds only the
    // second click's query.
    h.doubles.device->packageQueries.clear();
    bubble->SetCurrentAdType(NativeAdKontroler4OurGames::type::Pirra);
    bubble->KliknutoDugmeInstall();
    EXPECT_EQ(h.doubles.analytics->Events().size(), 1u) << "Pirra is only opened";
    EXPECT_EQ(h.doubles.device->packageQueries, (Strings{h.doubles.settings->Get("package_Pirra")}));
}

TEST(NativeBubble, ThePromotionBubblePassesItsRoom) {
    EXPECT_EQ(NativeAdKontroler4OurGames::Source(0), "bubble_livingroom");
    EXPECT_EQ(NativeAdKontroler4OurGames::Source(3), "bubble_bedroom");
    // An index without a room name gives the bare prefix instead of failing.
    EXPECT_EQ(NativeAdKontroler4OurGames::Source(7), "bubble_");
}

TEST(NativeFullScreen, TheLargePictureFitsItsBox) {
    struct Case {
        float aspect;
        float w, h;
    };
    // The height is 642 and the width follows the aspect, until the width would pass 1536. Aspect
    // 2 gives 1284 by 642. Aspect 3 would need 1926, so the width stops at 1536 and the height
    // drops to 1536 / 3 = 512.
    for (Case c : {Case{1, 642, 642}, Case{2, 1284, 642}, Case{3, 1536, 512}}) {
        engine::Vec2 s = native_ad_calculations::FullScreenImageSize(c.aspect);
        EXPECT_EQ(s.x, c.w) << c.aspect;
        EXPECT_EQ(s.y, c.h) << c.aspect;
    }
    EXPECT_EQ(native_ad_calculations::PictureAspect("Ads/native_image"), 2.0f);
    // A picture that cannot be found counts as square, so the size sums still have a usable
    // aspect.
    EXPECT_EQ(native_ad_calculations::PictureAspect("Ads/no_such_picture"), 1.0f);
    // Lines break at spaces. "A native" has 8 characters and adding " test" would make 13, over
    // the limit of 12, so "test" opens the next line.
    EXPECT_EQ(native_ad_calculations::Wrap("A native test advert from the desktop", 12), "A native\ntest advert\nfrom the\ndesktop");
    // A single word longer than the limit is kept whole on its own line and never cut.
    EXPECT_EQ(native_ad_calculations::Wrap("Supercalifragilistic x", 5), "Supercalifragilistic\nx");
    // At aspect 4 the height is 1000 / 4 = 250. At 0.5 the same division would give 2000, but the
    // height stays at 500, half the width.
    EXPECT_EQ(native_ad_calculations::DialogImageHeight(1000, 0.5f), 500);
    EXPECT_EQ(native_ad_calculations::DialogImageHeight(1000, 4.0f), 250);
}

struct HouseWithNativeAdvert : House {
    void ReadyFullScreen() {
        // The first request is the bubble's, the second the full-screen advert's.
        doubles.ads->AnswerNative(std::nullopt);
        // The bubble was answered with no advert just before, so only the full-screen panel has
        // content when the tests go on.
        doubles.ads->AnswerNative(Content(true, 1));
        Frames(2);
    }
};

// A ready native panel takes the interstitial's place. Opening it stops game time, closing it must
// start time again, and the used advert is not offered a second time.
TEST(NativeFullScreen, AnInterstitialRequestOffersTheReadyPanelAndPausesTheGame) {
    HouseWithNativeAdvert h;
    h.ReadyFullScreen();
    ASSERT_TRUE(h.hub().ProveriSpremnostNativeInterstitial());
    h.hub().Reklame("Sleep");
    EXPECT_TRUE(NativeInterstitialController::aktivan);
    EXPECT_NE(h.e.Find("NativeInterstitial/NativeInterstitialPanel"), nullptr);
    // Frames keep running at a time scale of zero, so the panel can still be closed while the game
    // stands still.
    h.Frames(10);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    auto ev = h.doubles.Events();
    EXPECT_NE(std::find(ev.begin(), ev.end(), "Int_Sleep_nt_imp"), ev.end());
    h.e.Find("NativeInterstitial")->GetComponent<NativeInterstitialController>()->UgasiDijaloge();
    h.Frames(3);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(NativeInterstitialController::aktivan);
    EXPECT_FALSE(h.hub().ProveriSpremnostNativeInterstitial()) << "not offered again until a new advert arrives";
}

TEST(NativeFullScreen, APlayersTapOnTheCloseButtonClosesThePanelDespiteTheBlockingBox) {
    HouseWithNativeAdvert h;
    h.ReadyFullScreen();
    h.hub().Reklame("Sleep");
    h.Frames(10);
    engine::GameObject* close = h.e.Find("NativeInterstitial/NativeInterstitialPanel/xDugmeNativeInterstitial");
    ASSERT_NE(close, nullptr);
    // The box that keeps taps from the game behind the advert sits on the main camera.
    ASSERT_NE(engine::Camera::main()->gameObject().GetComponent<engine::BoxCollider>(), nullptr);
    // The tap is aimed through the camera at the button's real position and goes through the input
    // system, so the hit test has to choose the button over the blocking box.
    const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(close->transform().position()).xy();
    h.e.input().QueuePress(at);
    h.Frames(1);
    // Press and release share one point with a frame between them, so that the input is seen as a
    // tap and not as a drag.
    h.e.input().QueueRelease(at);
    h.Frames(3);
    EXPECT_FALSE(NativeInterstitialController::aktivan);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(h.e.Find("NativeInterstitial/NativeInterstitialPanel"), nullptr);
}

TEST(NativeFullScreen, AFailedRegistrationClosesThePanelAndNeverFreezesTheGame) {
    HouseWithNativeAdvert h;
    // Set before the advert arrives, so that the registration fails whenever the panel makes it.
    h.doubles.ads->registrationsSucceed = false;
    h.ReadyFullScreen();
    h.hub().Reklame("Sleep");
    // Twice the ten frames after which the pause is in force in the test of the working panel, so
    // a late freeze would show up here.
    h.Frames(20);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(h.e.Find("NativeInterstitial/NativeInterstitialPanel"), nullptr);
}

}  // namespace
