// The in-app review flow and the performance tuner.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Camera.hpp"
#include "platform/PerformanceTuner.hpp"
#include "platform/StoreReview.hpp"
#include "services/Comunication.hpp"
#include "services/GPlayAppReview.hpp"
#include "services/PerformanceTuner.hpp"
#include "tests/services/HubFixture.hpp"

namespace {

using platform::ReviewError;
// The same address is expected in two places: in storeAppOpened when the store app is there, and
// in the hub's opened links when it is not.
constexpr const char* kStoreApp = "https://store.example.org/apps/details?id=com.vellop.pet";

// Puts the review component into a running game with a fake store behind it. Tests steer the store
// through its fields and read back what it recorded. The component belongs to the engine's object,
// so review is a plain pointer that nothing here deletes.
struct Review : hubtest::Game {
    std::shared_ptr<platform::FakeStoreReview> store = std::make_shared<platform::FakeStoreReview>();
    GPlayAppReview* review = nullptr;
    explicit Review(bool withHub = true) {
        // The fake goes in before the component exists, so even a lookup made during its creation
        // finds this store and not the one of an earlier test.
        platform::StoreReview::SetCurrent(store);
        if (withHub) e.CreateObject("Comunication")->AddComponent<Comunication>();
        review = e.CreateObject("GPlayAppReview")->AddComponent<GPlayAppReview>();
        Frames(1);
    }
    // The current store is global and outlives the fixture. Putting in a fresh fake also drops a
    // desktop store that a test installed after construction, so later tests do not inherit it.
    ~Review() { platform::StoreReview::SetCurrent(std::make_shared<platform::FakeStoreReview>()); }
    // Asks for a rating and taps the fifth star of the card where a player would.
    bool RateWithFiveStars() {
        // The tap needs a main camera to turn world positions into screen points. An orthographic
        // size of 4.8 is half the view height, so 9.6 world units are visible from top to bottom.
        engine::GameObject* cam = e.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 4.8f;
        review->CallAppRate(false);
        Seconds(0.2);
        engine::GameObject* star = e.Find("StoreReviewCard/Star (4)");
        // False means the card did not come up within the 0.2 s above; callers assert on the
        // result.
        if (!star) return false;
        // The point is projected from the star's own position, so the tap still lands if the
        // card's layout changes.
        const engine::Vec3 at = cam->GetComponent<engine::Camera>()->WorldToScreenPoint(star->transform().position());
        e.input().QueuePress({at.x, at.y});
        // A frame runs between press and release so that they arrive as two separate input states,
        // as with a real finger.
        Frames(1);
        e.input().QueueRelease({at.x, at.y});
        Seconds(0.2);
        return true;
    }
};

// Answered within 1.5 s (the card was not shown): the store app opens on the game's
// page. Shown and closed later: the hub's store-page link opens. Errors open nothing.
TEST(AppReview, TheStorePageOpensAfterEveryFlowThatEndedWithoutError) {
    struct Case {
        // Passes between the request and FinishLaunch, plus 0.1 s: a 0 gives 0.1 s, well under the
        // 1.5 s limit, and a 3 gives 3.1 s, well over it.
        double cardSeconds;  // how long the card stays up
        ReviewError request, launch;
        // When false, the same page is expected among the hub's links instead.
        bool storeApp;  // the store app is there to open the page
        std::vector<std::string> storeAppOpened, linksOpened;
    };
    const std::string hubPage = platform::Settings::Current().Get("store_page_url");
    const Case cases[] = {
        {0, ReviewError::NoError, ReviewError::NoError, true, {kStoreApp}, {}},
        {3, ReviewError::NoError, ReviewError::NoError, true, {}, {hubPage}},
        {0, ReviewError::NoError, ReviewError::NoError, false, {}, {kStoreApp}},
        {0, ReviewError::NetworkError, ReviewError::NoError, true, {}, {}},
        {0, ReviewError::NoError, ReviewError::InternalError, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardSeconds);
        // A new game and store for each row, so the recorded launches and links start out empty.
        Review r;
        r.store->requestError = c.request;
        r.store->launchError = c.launch;
        r.store->storeApp = c.storeApp;
        // Holds back the launch's answer until FinishLaunch, which lets the test decide how long
        // the card seems to stay up. It has to be set before the request is sent.
        r.store->holdLaunch = true;
        r.e.SendMessageTo("GPlayAppReview", "CallAppRate", false);
        r.Seconds(c.cardSeconds + 0.1);
        r.store->FinishLaunch();
        r.Seconds(0.2);
        // A launch that fails still counts as one; only a failed request keeps the flow from
        // reaching the launch.
        EXPECT_EQ(r.store->launched.size(), c.request == ReviewError::NoError ? 1u : 0u);
        EXPECT_EQ(r.store->storeAppOpened, c.storeAppOpened);
        EXPECT_EQ(r.doubles.links->opened, c.linksOpened);
        // The ticket must be gone after the error rows too, not just after a finished flow.
        EXPECT_FALSE(r.review->hasTicket());
    }
}

// Both requests reach the launch, each with its own ticket, yet only one store page may open once
// the answers are released. If the first flow were still alive, the list would hold the page
// twice.
TEST(AppReview, ASecondRequestAbandonsTheFirstFlow) {
    Review r;
    r.store->holdLaunch = true;
    r.review->CallAppRate(false);
    r.Seconds(0.1);
    r.review->CallAppRate(false);
    r.Seconds(0.1);
    ASSERT_EQ(r.store->launched, (std::vector<std::string>{"ticket-1", "ticket-2"}));
    r.store->FinishLaunch();
    r.Seconds(0.2);
    EXPECT_EQ(r.store->storeAppOpened, std::vector<std::string>{kStoreApp});
}

TEST(AppReview, OneInstanceLivesAcrossScenes) {
    Review r;
    // The pointer is not used afterwards, because the duplicate is expected to be destroyed.
    auto* second = r.e.CreateObject("GPlayAppReview")->AddComponent<GPlayAppReview>();
    (void)second;
    // Gives the removal of the duplicate time to take effect before objects are counted.
    r.Frames(2);
    EXPECT_EQ(GPlayAppReview::_instance, r.review);
    int alive = 0;
    for (auto* g : r.e.FindObjectsOfType<GPlayAppReview>()) alive += g == r.review ? 1 : 0;
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(r.e.FindObjectsOfType<GPlayAppReview>().size(), 1u);
}

// The desktop card: the tapped star is what is recorded.
TEST(AppReview, TheDesktopCardRecordsTheStarsTapped) {
    hubtest::TempDir dir("review-card");
    auto desktop = std::make_shared<platform::DesktopStoreReview>(dir.path / "reviews.txt");
    Review r;
    // Has to follow the fixture's construction, which installs its own fake as the current store.
    platform::StoreReview::SetCurrent(desktop);
    ASSERT_TRUE(r.RateWithFiveStars());
    EXPECT_EQ(r.e.Find("StoreReviewCard"), nullptr);
    std::ifstream in(dir.path / "reviews.txt");
    std::string word;
    // Stays -1 when the file cannot be opened, so a missing answer cannot pass for a rating.
    int stars = -1;
    in >> word >> stars;
    EXPECT_EQ(word, "stars");
    EXPECT_EQ(stars, 4);
}

// Whatever stands in the answers file's place is neither waited on, read without end,
// nor written through: the answer goes into a fresh file of the game's own.
TEST(AppReview, TheDesktopCardStoresTheStarsOverAPipeADeviceOrALink) {
    // Each function plants one kind of obstacle at the first path; the second path matters only to
    // the last kind, whose link points there.
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&, const std::filesystem::path&)>>>
        kinds = {
            {"fifo", [](const auto& at, const auto&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
            {"link to /dev/zero", [](const auto& at, const auto&) { std::filesystem::create_symlink("/dev/zero", at); }},
            {"link outside", [](const auto& at, const auto& outside) { std::filesystem::create_symlink(outside, at); }},
        };
    for (const auto& [name, plant] : kinds) {
        SCOPED_TRACE(name);
        hubtest::TempDir dir("review-hostile");
        const auto answers = dir.path / "reviews.txt", outside = dir.path / "elsewhere.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a link to it is planted.
        std::ofstream(outside) << "keep me";
        plant(answers, outside);
        ::alarm(20);  // a read that blocks ends the program rather than hanging the suite
        Review r;
        platform::StoreReview::SetCurrent(std::make_shared<platform::DesktopStoreReview>(answers));
        ASSERT_TRUE(r.RateWithFiveStars());
        ::alarm(0);
        // symlink_status does not follow links. A plain status call would report a link to a
        // regular file as regular, and the third kind would pass without having been replaced.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(answers)));
        std::ifstream in(answers);
        std::string word;
        int stars = -1;
        in >> word >> stars;
        EXPECT_EQ(stars, 4);
        // Had the answer been written through the link, this file would hold the stars instead of
        // its first text.
        std::ifstream kept(outside);
        std::string text;
        std::getline(kept, text);
        EXPECT_EQ(text, "keep me");
    }
}

TEST(PerformanceTuner, StartsOnceAndLogsEachUpload) {
    hubtest::TempDir dir("tuner");
    // With an upload interval of 1.0 s, the 2.5 s run below has room for uploads at about 1 s and
    // 2 s, but not for a third at 3 s.
    auto tuner = std::make_shared<platform::DesktopPerformanceTuner>(dir.path / "telemetry.txt", 1.0);
    platform::PerformanceTuner::SetCurrent(tuner);
    {
        // The inner block ends the game before the desktop tuner is replaced at the bottom of the
        // test.
        hubtest::Game g;
        std::vector<std::string> infos;
        // The sink writes into the local infos by reference, so the previous one must be back
        // before that vector goes out of scope.
        auto previous = engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) {
            if (l == engine::LogLevel::Info) infos.emplace_back(m);
        });
        g.e.CreateObject("PerformanceTuner")->AddComponent<PerformanceTuner>();
        g.e.CreateObject("PerformanceTuner")->AddComponent<PerformanceTuner>();  // a later copy goes
        g.Seconds(2.5);
        engine::Log::SetSink(previous);
        // Exactly one start message for two components shows that the later copy did not start the
        // tuner again.
        EXPECT_EQ(std::count(infos.begin(), infos.end(), "Android Performance Tuner started with code: Ok"), 1);
        EXPECT_EQ(std::count(infos.begin(), infos.end(), "Telemetry uploaded with request name: telemetry-1"), 1);
        EXPECT_EQ(std::count(infos.begin(), infos.end(), "Telemetry uploaded with request name: telemetry-2"), 1);
        std::ifstream in(dir.path / "telemetry.txt");
        std::string first;
        std::getline(in, first);
        // rfind with position 0 matches only at the start of the line, so whatever follows the
        // frame count is left open. The 60 frames are those of the first one-second interval.
        EXPECT_EQ(first.rfind("telemetry-1 fidelity 1 scene 0 loading 0 frames 60 ", 0), 0u) << first;
    }
    platform::PerformanceTuner::SetCurrent(std::make_shared<platform::FakePerformanceTuner>());
}

}  // namespace
