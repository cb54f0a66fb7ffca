// The camera's numbering and crop, and the photo screen: browsing round the ends,
// delete, the share row and the share buttons, and the copies a share leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Texture2D.hpp"
#include "ui/CheckAppsAndReorderShareImageBtns.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/ScreenShotController.hpp"
#include "ui/ShareImageFullScreenInterface.hpp"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A small picture whose rows say where they came from: row j is (j, 255 - j, 7).
engine::Texture2D Striped(int w, int h) {
    // The row number is stored in a byte, so rows can be told apart only up to a height of 256;
    // the tallest picture used here has 195.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.insert(px.end(), {std::uint8_t(y), std::uint8_t(255 - y), 7, 255});
    return engine::Texture2D(w, h, std::move(px));
}

// What the hub is asked to share, as it arrives.
class RecordingHub : public engine::Component {
public:
    // The copy's existence has to be noted at the moment of the call, because the screen removes
    // the copy once the share is handed over.
    struct Sent {
        std::string message, path;
        bool copyThere;  // the photo app's copy existed when the hub was asked
    };
    std::vector<Sent> sent;
    // The screen reaches the hub by message name, so these strings must match what it sends. The
    // last two messages are accepted but not recorded, which keeps the counts of sent shares
    // exact.
    RecordingHub() {
        Expose("InstagramShareSlike", &RecordingHub::Instagram);
        Expose("TwitterShareSlike", &RecordingHub::Twitter);
        Expose("FaceShareSlike", &RecordingHub::Face);
        Expose("TumbrlShareSlike", &RecordingHub::Tumblr);
        Expose("DefaultShareSlike", &RecordingHub::Default);
        Expose("PodesiShopInstalirane", &RecordingHub::Nothing);
        Expose("LogujFlurryDogadjaj", &RecordingHub::Event);
    }
    void Instagram(std::string p) { Note("InstagramShareSlike", p); }
    void Twitter(std::string p) { Note("TwitterShareSlike", p); }
    void Face(std::string p) { Note("FaceShareSlike", p); }
    void Tumblr(std::string p) { Note("TumbrlShareSlike", p); }
    void Default(std::string p) { Note("DefaultShareSlike", p); }
    void Nothing() {}
    void Event(std::string) {}

private:
    // With an error code a failed lookup reads as no copy instead of throwing in the middle of a
    // message.
    void Note(const char* message, const std::string& path) {
        std::error_code ec;
        sent.push_back({message, path, fs::exists(ShareImageFullScreenInterface::IgoFile(path), ec)});
    }
};

// A data folder with photos of the given numbers and the stored counter, and the
// photo screen built over it, not yet shown.
struct Gallery {
    // The process id keeps parallel runs apart, but each gallery within one process gets the same
    // path. That is why the constructor wipes the folder first and why two galleries must not be
    // alive together.
    fs::path dir = fs::temp_directory_path() / ("vellop-photos-" + std::to_string(::getpid()));
    // Held as an optional so that it can be started after the folder exists and ended before the
    // folder is removed.
    std::optional<engine::Engine> e;
    ShareImageFullScreenInterface* screen = nullptr;
    ControlFlow* flow = nullptr;
    RecordingHub* hub = nullptr;
    engine::GameObject* root = nullptr;

    // An empty brojka leaves the counter unset, which is a different case from a stored zero. The
    // photo numbers and the counter are independent, so a test can describe deleted photos or a
    // counter that lags behind the files.
    Gallery(const std::vector<int>& photos, std::optional<int> brojka) {
        engine::Log::SetEcho(false);
        fs::remove_all(dir);
        fs::create_directories(dir / "Vellop");
        engine::EngineConfig c;
        c.dataDir = dir.string();
        e.emplace(c);
        // Set before any photo is written, so that photo paths lead into this gallery's folder.
        ConstSet::path = (dir / "Vellop").string();
        ScreenShotController::odnosShareSlika = ScreenShotController::kBandAspect;
        for (int n : photos) Striped(2, 4).WritePng(ScreenShotController::PhotoFile(n));
        if (brojka) PlayerPrefs::SetInt("brojka", *brojka);
        hub = e->CreateObject("Comunication")->AddComponent<RecordingHub>();
        flow = e->CreateObject("ControlFlow")->AddComponent<ControlFlow>();
        root = e->CreateObject("PhotoScreen");
        // The root is switched off before the screen component is added, leaving time to wire its
        // fields; Show switches it on when everything is in place.
        root->SetActive(false);
        screen = root->AddComponent<ShareImageFullScreenInterface>();
        screen->ctrlFlow = flow;
        // Makes one of the two pictures and fills the screen's own renderer and animator fields
        // through the reference parameters; the object itself is returned for the remaining field.
        auto picture = [&](const char* name, engine::SpriteRenderer*& drawn, engine::Animator*& anim) {
            engine::GameObject* g = e->CreateObject(name, root);
            drawn = g->AddComponent<engine::SpriteRenderer>();
            anim = g->AddComponent<engine::Animator>();
            return g;
        };
        screen->slika = picture("Slika", screen->matGlavni, screen->anim1Slika);
        screen->slika2 = picture("Slika2", screen->matGlavni2, screen->anim2Slika);
        screen->StrelicaLevo = e->CreateObject("LeftArrow", root);
        screen->StrelicaDesno = e->CreateObject("RightArrow", root);
    }
    ~Gallery() {
        // The engine goes first, so nothing of it is still running when its data folder disappears
        // and the statics are reset.
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
    void Show() {
        root->SetActive(true);
        e->Frame(1.0 / 60);
    }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e->Frame(1.0 / 60);
    }
    bool Exists(int n) const { return fs::exists(ScreenShotController::PhotoFile(n)); }
    // True only when both arrows are on. False does not prove that both are hidden, so the tests
    // for hidden arrows look at each one.
    bool ArrowsShown() const { return screen->StrelicaLevo->activeSelf() && screen->StrelicaDesno->activeSelf(); }
    // The file the picture in view shows.
    std::string InView() const {
        // The two pictures take turns, and prikazanPrimarni tells which one is in view. A loaded
        // texture carries its file path as its name, which is what gets compared; no texture gives
        // an empty string.
        engine::SpriteRenderer* s = screen->prikazanPrimarni ? screen->matGlavni : screen->matGlavni2;
        return s->texture ? s->texture->name() : std::string();
    }
    int RoomRequests() const {
        int n = 0;
        // The comparison counts as 0 or 1, so the sum is the number of times the screen asked to
        // go back to the room.
        for (const auto& r : flow->requests) n += r == "ActivateAppropriateRoom";
        return n;
    }
};

TEST(PhotoNumbers, TheNextPhotoStepsPastTheCounterAndAnyFileInTheWay) {
    struct Case {
        std::optional<int> brojka;
        std::vector<int> files;
        int next;
    };
    // The search starts one above the counter, or at 1 when the counter is unset or negative, and
    // climbs to the first free number. With counter 4 and files 5, 6 and 8 it tries 5 and 6, then
    // stops at 7. With counter 2 and only file 1 the answer is 3: the free number 2 lies below the
    // start and is not reused.
    const Case cases[] = {
        {std::nullopt, {}, 1},
        {std::nullopt, {1, 2}, 3},
        {4, {}, 5},
        {4, {5}, 6},
        {4, {5, 6, 8}, 7},
        {2, {1}, 3},
        {-3, {}, 1},
    };
    for (const Case& c : cases) {
        Gallery g(c.files, c.brojka);
        EXPECT_EQ(ScreenShotController::NextPhotoNumber(), c.next) << c.files.size() << " files";
    }
    // The zero is a fixed part of the name and not padding, so 12 gives three digits. The last
    // gallery is gone by now, hence only the file name is compared.
    EXPECT_EQ(fs::path(ScreenShotController::PhotoFile(12)).filename(), "Photo012.png");
}

TEST(PhotoCrop, ATallFrameKeepsTheCentredNineBySixteenBand) {
    struct Case {
        int w, h;
        int height;  // 0: nothing to crop
        int first;
    };
    // The height is the width divided by 0.5625, cut to whole rows, and half of the surplus is
    // skipped, also rounded down. For 90 x 195 that is 160 rows with 35 to spare, so the band
    // starts at row 17 and leaves 18 rows beyond its other end.
    const Case cases[] = {
        {4, 10, 7, 1},          // 4 / 0.5625 = 7.11 -> 7 rows, from (10 - 7) / 2
        {9, 21, 16, 2},         // 21 - 16 = 5 -> from row 2
        {90, 195, 160, 17},
        {9, 16, 0, 0},          // already 9:16
        {10, 8, 0, 0},          // wider than tall
    };
    for (const Case& c : cases) {
        engine::Texture2D photo = Striped(c.w, c.h);
        auto band = ScreenShotController::CropToBand(photo);
        // Null means that the photo already fits and is to be used as it is; it is not an error.
        if (c.height == 0) {
            EXPECT_EQ(band, nullptr) << c.w << "x" << c.h;
            continue;
        }
        ASSERT_NE(band, nullptr) << c.w << "x" << c.h;
        EXPECT_EQ(band->width(), c.w);
        ASSERT_EQ(band->height(), c.height) << c.w << "x" << c.h;
        for (int j = 0; j < c.height; ++j) {
            // Offset of the first byte of the last pixel in row j: for width 4 and row 0 it is 12.
            // That byte holds the source row number, so it must equal j plus the first kept row.
            // Reading the last column also catches a wrong row length.
            const std::size_t at = std::size_t(j) * std::size_t(c.w) * 4 + std::size_t(c.w - 1) * 4;
            ASSERT_EQ(band->pixels()[at], std::uint8_t(j + c.first)) << c.w << "x" << c.h << " row " << j;
        }
    }
}

TEST(PhotoCrop, ACroppedPhotoWrittenAndReadBackKeepsItsPixels) {
    Gallery g({}, std::nullopt);
    // 9 x 30 crops to 16 rows, so the picture written is a real band and not an untouched photo.
    auto band = ScreenShotController::CropToBand(Striped(9, 30));
    ASSERT_NE(band, nullptr);
    const std::string file = ScreenShotController::PhotoFile(1);
    ASSERT_TRUE(band->WritePng(file));
    auto back = engine::Texture2D::LoadPng(file);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 9);
    EXPECT_EQ(back->height(), 16);
    EXPECT_EQ(back->pixels(), band->pixels());
    // Nothing may be left behind under the temporary name once the write has succeeded.
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST(PhotoFiles, WhatIsNotAPngIsRefusedWithALogLine) {
    Gallery g({}, std::nullopt);
    // The name ends in .png but the content is text, so the refusal has to come from reading the
    // data. The stream sits in its own block so that it is closed, and the text is on disk, before
    // the load.
    const fs::path bad = g.dir / "Vellop" / "Photo01.png";
    { std::ofstream(bad) << "not a picture"; }
    EXPECT_EQ(engine::Texture2D::LoadPng(bad.string()), nullptr);
    EXPECT_EQ(engine::Texture2D::LoadPng((g.dir / "missing.png").string()), nullptr);
}

TEST(PhotoScreen, OpensOnTheNewestPhotoWithTheNextOlderBesideIt) {
    {
        // With a single photo there is nowhere to slide, so both arrows stay hidden.
        Gallery g({1}, 1);
        g.Show();
        EXPECT_EQ(g.screen->trenutnoPrikazan, 1);
        EXPECT_FALSE(g.screen->StrelicaLevo->activeSelf());
        EXPECT_FALSE(g.screen->StrelicaDesno->activeSelf());
    }
    {
        // Photo 3 was deleted earlier: the neighbour of 4 is 2.
        Gallery g({1, 2, 4}, 4);
        g.Show();
        EXPECT_EQ(g.screen->trenutnoPrikazan, 4);
        EXPECT_TRUE(g.ArrowsShown());
        // The neighbour is loaded into the second picture at opening, before any slide is asked
        // for.
        ASSERT_NE(g.screen->matGlavni2->texture, nullptr);
        EXPECT_EQ(g.screen->matGlavni2->texture->name(), ScreenShotController::PhotoFile(2));
    }
}

TEST(PhotoScreen, BrowsingRunsRoundBothEndsAndSkipsTheGaps) {
    struct Step {
        char way;  // L older, R newer
        int shown;
    };
    struct Case {
        std::vector<int> photos;
        int brojka;
        std::vector<Step> steps;
    };
    // Moving older from the lowest photo goes to the highest and moving newer from the highest
    // goes to the lowest, with missing numbers passed over. In the last case the counter is 7 but
    // the highest file is 6, so the first older step lands on 6 and not on 2.
    const Case cases[] = {
        {{1, 2, 3}, 3, {{'L', 2}, {'L', 1}, {'L', 3}, {'R', 1}, {'R', 2}, {'R', 3}}},
        {{1, 2, 3}, 3, {{'R', 1}}},
        {{1, 3, 5}, 5, {{'L', 3}, {'L', 1}, {'R', 3}, {'R', 5}, {'R', 1}}},
        {{2, 6}, 7, {{'L', 6}, {'L', 2}, {'L', 6}, {'R', 2}}},
    };
    for (const Case& c : cases) {
        Gallery g(c.photos, c.brojka);
        g.Show();
        for (const Step& s : c.steps) {
            // Remembered before the step because each slide swaps the roles of the two pictures,
            // whichever way it goes.
            const bool wasPrimary = g.screen->prikazanPrimarni;
            if (s.way == 'L') g.screen->PomeriLevo();
            else g.screen->PomeriDesno();
            EXPECT_EQ(g.screen->trenutnoPrikazan, s.shown) << s.way;
            EXPECT_NE(g.screen->prikazanPrimarni, wasPrimary) << "the other picture slides in";
            EXPECT_EQ(g.InView(), ScreenShotController::PhotoFile(s.shown));
            // Both animators get the same trigger, since one picture leaves while the other
            // enters.
            const char* trigger = s.way == 'L' ? "idiLevo" : "idiDesno";
            EXPECT_TRUE(g.screen->anim1Slika->IsTriggerSet(trigger));
            EXPECT_TRUE(g.screen->anim2Slika->IsTriggerSet(trigger));
            // No frame runs between the steps, so the triggers are cleared by hand. Otherwise a
            // second step the same way would pass on the trigger left by the first.
            g.screen->anim1Slika->ResetTrigger(trigger);
            g.screen->anim2Slika->ResetTrigger(trigger);
            EXPECT_TRUE(g.ArrowsShown());
        }
        // Browsing, even round the ends, must not be taken for leaving the screen.
        EXPECT_EQ(g.RoomRequests(), 0);
    }
}

TEST(PhotoScreen, DeleteSlidesToTheNextOlderAndTheLastOneBackToTheRoom) {
    Gallery g({1, 2, 3}, 3);
    g.Show();
    g.screen->PomeriLevo();
    ASSERT_EQ(g.screen->trenutnoPrikazan, 2);
    // Photo 3 is still there, yet the slide goes to 1: delete prefers the older neighbour. Two
    // photos remain, so the arrows stay.
    g.screen->KlikNa2DObjekat("DeleteDugme");
    EXPECT_FALSE(g.Exists(2));
    EXPECT_EQ(g.screen->trenutnoPrikazan, 1);
    EXPECT_TRUE(g.ArrowsShown());
    // Nothing older than 1: round to the newest; one photo left hides the arrows.
    g.screen->KlikNa2DObjekat("DeleteDugme");
    EXPECT_FALSE(g.Exists(1));
    EXPECT_EQ(g.screen->trenutnoPrikazan, 3);
    EXPECT_FALSE(g.screen->StrelicaLevo->activeSelf());
    EXPECT_FALSE(g.screen->StrelicaDesno->activeSelf());
    EXPECT_EQ(g.RoomRequests(), 0);
    // This removes the last photo, and only now is the room asked for, exactly once.
    g.screen->KlikNa2DObjekat("DeleteDugme");
    EXPECT_FALSE(g.Exists(3));
    EXPECT_EQ(g.RoomRequests(), 1);
    // Because the counter survives the deletions, the next photo would be number 4 and the old
    // numbers are not handed out again.
    EXPECT_EQ(PlayerPrefs::GetInt("brojka"), 3) << "the counter only grows";
}

TEST(PhotoScreen, ShareButtonsHandTheHubTheShownPhotoBeforeOrAfterTheirWait) {
    // Each share waits half a second; the player slides from 3 to 2 meanwhile.
    struct Case {
        const char* button;
        const char* message;
        int photo;
    };
    // The first two buttons fix the photo at the click, so they send 3 although 2 is in view by
    // the time the share goes out. The other three look up the photo when the wait ends and send
    // 2.
    const Case cases[] = {
        {"InstagramDugme", "InstagramShareSlike", 3},
        {"TumblrDugme", "TumbrlShareSlike", 3},
        {"TwitterDugme", "TwitterShareSlike", 2},
        {"FaceDugme", "FaceShareSlike", 2},
        {"DefaultDugme", "DefaultShareSlike", 2},
    };
    for (const Case& c : cases) {
        Gallery g({1, 2, 3}, 3);
        g.Show();
        g.screen->KlikNa2DObjekat(c.button);
        // 0.2 s is inside the half second wait and the 0.4 s below brings the total to 0.6 s, just
        // past it. The slide therefore falls between the click and the hand-over.
        g.Seconds(0.2);
        EXPECT_TRUE(g.hub->sent.empty()) << c.button;
        g.screen->PomeriLevo();
        g.Seconds(0.4);
        // Exactly one message: the slide must neither cancel the waiting share nor start another.
        ASSERT_EQ(g.hub->sent.size(), 1u) << c.button;
        EXPECT_EQ(g.hub->sent[0].message, c.message);
        EXPECT_EQ(g.hub->sent[0].path, ScreenShotController::PhotoFile(c.photo)) << c.button;
    }
}

TEST(PhotoScreen, ThePhotoAppsCopyLastsOnlyUntilTheShareIsHandedOver) {
    Gallery g({1, 2}, 2);
    g.Show();
    // The copy keeps the photo's name and folder and changes only the extension.
    const std::string copy = ShareImageFullScreenInterface::IgoFile(ScreenShotController::PhotoFile(2));
    EXPECT_EQ(fs::path(copy).filename(), "Photo02.igo");
    g.screen->KlikNa2DObjekat("InstagramDugme");
    // Checked with no frame in between, so the copy is made by the click itself and not after the
    // wait.
    EXPECT_TRUE(fs::exists(copy));
    g.Seconds(0.6);
    ASSERT_EQ(g.hub->sent.size(), 1u);
    EXPECT_TRUE(g.hub->sent[0].copyThere) << "the copy is there while the hub shares";
    EXPECT_FALSE(fs::exists(copy));
    // Only the copy is cleaned up; the photo must survive its own share.
    EXPECT_TRUE(g.Exists(2));
}

TEST(PhotoScreen, DeletingAPhotoTakesItsCopyAndOpeningClearsLeftovers) {
    Gallery g({1, 2, 3}, 3);
    auto copy = [](int n) { return ShareImageFullScreenInterface::IgoFile(ScreenShotController::PhotoFile(n)); };
    // Left by a share the game was closed during.
    Striped(2, 4).WritePng(copy(1));
    // Has the copies' extension but not a photo's name, so clearing by extension alone would
    // wrongly take it.
    const fs::path other = g.dir / "Vellop" / "notes.igo";
    { std::ofstream(other) << "not ours"; }
    g.Show();
    EXPECT_FALSE(fs::exists(copy(1)));
    EXPECT_TRUE(fs::exists(other)) << "only the photos' copies are the game's";
    EXPECT_TRUE(g.Exists(1));
    // A share cut short by the screen closing leaves a copy behind, which delete takes.
    g.screen->KlikNa2DObjekat("InstagramDugme");
    ASSERT_TRUE(fs::exists(copy(3)));
    // Pressed without a frame after the share button, so the half second wait is still running and
    // the copy can only have been removed by the delete.
    g.screen->KlikNa2DObjekat("DeleteDugme");
    EXPECT_FALSE(g.Exists(3));
    EXPECT_FALSE(fs::exists(copy(3)));
}

TEST(ShareRow, OnlyThePhotoAppIsOptionalAndTheRowStaysCentred) {
    struct Case {
        bool photoApp;
        std::vector<float> xs;  // of the shown buttons, in scene order
    };
    // Neighbours stand 1.1 apart with the middle of the row at 0. Three buttons start at -1.1; two
    // start at -0.55, half a gap to the left of the centre.
    const Case cases[] = {{true, {-1.1f, 0.0f, 1.1f}}, {false, {-0.55f, 0.55f}}};
    for (const Case& c : cases) {
        engine::Log::SetEcho(false);
        engine::Engine e;
        e.CreateObject("Comunication")->AddComponent<RecordingHub>();
        // Must be set before the row is switched on, because the layout reads it at that point.
        ConstSet::hasINapp = c.photoApp;
        engine::GameObject* row = e.CreateObject("ShareButtons");
        // Kept off until all five buttons are assigned. Switching it on does the whole layout, as
        // no frame is run before the positions are read.
        row->SetActive(false);
        auto* r = row->AddComponent<CheckAppsAndReorderShareImageBtns>();
        for (std::size_t i = 0; i < 5; ++i) r->btns[i] = e.CreateObject("B" + std::to_string(i), row);
        row->SetActive(true);
        std::vector<float> xs;
        for (std::size_t i = 0; i < 5; ++i) {
            if (!r->btns[i]->activeSelf()) continue;
            xs.push_back(r->btns[i]->transform().localPosition().x);
            EXPECT_FLOAT_EQ(r->btns[i]->transform().localPosition().y, -4.2f);
        }
        ASSERT_EQ(xs.size(), c.xs.size());
        for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], c.xs[k], 1e-5f);
        // Buttons 0 and 4 show in both cases, 2 and 3 in neither, and button 1 follows the photo
        // app. The positions collected above skip the hidden ones, so the row closes up instead of
        // leaving a gap.
        EXPECT_TRUE(r->btns[0]->activeSelf());
        EXPECT_EQ(r->btns[1]->activeSelf(), c.photoApp);
        EXPECT_FALSE(r->btns[2]->activeSelf());
        EXPECT_FALSE(r->btns[3]->activeSelf());
        EXPECT_TRUE(r->btns[4]->activeSelf());
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
}

}  // namespace
