// Links, shares, installed apps, the maker's games and the social rewards.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Texture2D.hpp"
#include "services/MiscellaneousHelper.hpp"
#include "tests/services/HubFixture.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/MediatorAnimatorController.hpp"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using hubtest::LoneHub;
using hubtest::TempDir;
using Strings = std::vector<std::string>;

// Checks the rule twice for each address, through the hub and through platform::IsAllowedLink, so
// the two cannot drift apart unnoticed. The scheme is matched without regard to case, a host or a
// mail address must follow it, and a space or line break anywhere refuses the whole address.
TEST(Links, OnlyHttpHttpsAndMailtoAddressesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://vellop.example.org/faq", true},
        {"http://vellop.example.org", true},
        {"HTTPS://vellop.example.org", true},
        {"mailto:support@vellop.example.org?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"https://a.example.org/x y", false},
        {"https://a.example.org/\n--option", false},
        {"", false},
        {"-e https://a.example.org", false},
    };
    for (const Case& c : cases) {
        // A new hub for each address starts with an empty list of opened links, so the count
        // belongs to this address alone.
        LoneHub h;
        h.hub().OtvoriLink(c.url);
        EXPECT_EQ(h.doubles.links->opened.size(), c.allowed ? 1u : 0u) << c.url;
        EXPECT_EQ(platform::IsAllowedLink(c.url), c.allowed) << c.url;
    }
}

// Not being a web scheme is not enough here: steam, ssh, vnc and smb are refused while tg and fb
// pass. The whole scheme is compared, so tgx is not taken for tg, and case matters, unlike in the
// web link test above. Something must follow the slashes, and a space refuses the link.
TEST(Links, AnAppLinkIsAnAppsOwnSchemeNeverAWebMailFileOrScriptOne) {
    const std::pair<const char*, bool> cases[] = {
        {"tg://resolve?domain=vellopgames", true},   {"https://vellop.example.org", false},
        {"mailto:someone@example.org", false},        {"javascript://alert(1)", false},
        {"file:///etc/passwd", false},                {"TG://resolve?domain=x", false},
        {"tg://resolve?domain=a b", false},            {"tg://", false},
        {"", false},                                  {"resolve?domain=x", false},
        {"fb://page/123", true},                      {"smb://fileserver/share", false},
        {"vnc://10.0.0.2", false},                    {"ssh://host", false},
        {"steam://run/1", false},                     {"tgx://resolve", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(platform::IsAllowedAppLink(url), allowed) << url;
        // The recording double applies the rule itself: a refused link returns false and leaves no
        // record, so no hub is needed.
        platform::RecordingLinks links;
        EXPECT_EQ(links.OpenAppLink(url), allowed) << url;
        EXPECT_EQ(links.opened.size(), allowed ? 1u : 0u) << url;
    }
}

TEST(Links, TheStoreAndLegalPagesComeFromTheSettings) {
    LoneHub h;
    h.doubles.settings->Set("store_page_url", "https://store.example.org/vellop");
    h.doubles.settings->Set("privacy_policy_url", "https://vellop.example.org/privacy");
    // An address from the settings gets the same check as any other, so CallFAQ opens nothing and
    // leaves the warning tested below.
    h.doubles.settings->Set("faq_url", "ftp://vellop.example.org/faq");
    h.e.SendMessageTo("Comunication", "Rate");
    h.e.SendMessageTo("Comunication", "OpenPrivacy");
    h.e.SendMessageTo("Comunication", "CallFAQ");
    h.e.SendMessageTo("Comunication", "MoreGames");
    // Four calls give three pages, in the order of the calls. The last one comes from a setting
    // that this test leaves as it was loaded.
    EXPECT_EQ(h.doubles.links->opened, (Strings{"https://store.example.org/vellop", "https://vellop.example.org/privacy",
                                                h.doubles.settings->Get("developer_page_url")}));
    EXPECT_TRUE(h.log.Has("not an http, https or mailto address"));
    // Of the four calls only MoreGames leaves an event under the analytics service.
    EXPECT_EQ(h.doubles.Events(), (Strings{"more_games_click"}));
}

TEST(Links, TheFeedbackMailCarriesTheDeviceAndEscapesSpacesAsPercentTwenty) {
    LoneHub h;
    h.doubles.device->info = {"Model X", "Test", "Handheld", "Test OS 1"};
    h.e.SendMessageTo("Comunication", "ContactUs");
    ASSERT_EQ(h.doubles.links->opened.size(), 1u);
    const std::string& mail = h.doubles.links->opened[0];
    // Searching backwards from position 0 can match only at the start, so this compares a prefix
    // and ignores the rest of the mail.
    EXPECT_EQ(mail.rfind("mailto:" + h.doubles.settings->Get("support_email") + "?subject=Vellop%20Android%20OS%20Feedback&body=", 0), 0u) << mail;
    // Read back, this is "Device Model: Model X" and a line break: %3A is the colon, %20 a space
    // and %0A the end of the line.
    EXPECT_NE(mail.find("Device%20Model%3A%20Model%20X%0A"), std::string::npos) << mail;
    // In a mailto address a plus stands for itself, so a space written that way would show in the
    // mail as a plus.
    EXPECT_EQ(mail.find('+'), std::string::npos);
    // A real plus becomes %2B and the ampersand %26. Left bare, the ampersand would end the field
    // it stands in.
    EXPECT_EQ(MiscellaneousHelper::MyEscapeURL("a+b c&d"), "a%2Bb%20c%26d");
}

// The address becomes part of a mailto link, where a question mark, ampersand or comma could add
// fields or recipients. The domain needs a dot, so a@b fails, and its parts may neither be empty
// nor begin with a hyphen. An address that fails, the empty one included, makes ContactUs open
// nothing.
TEST(Links, TheSupportAddressMustBeAPlainMailAddress) {
    const std::pair<const char*, bool> cases[] = {
        {"support@vellop.example.org", true},
        {"first.last+games@mail.example.co.uk", true},
        {"support@vellop.example.org?attach=/etc/passwd", false},
        {"support@vellop.example.org&attach=/etc/passwd", false},
        {"support@vellop.example.org,other@example.org", false},
        {"a@b", false},
        {"@example.org", false},
        {"two@at@example.org", false},
        {"sup port@example.org", false},
        {"support@-vellop.example.org", false},
        {"support@vellop..example.org", false},
        {"", false},
    };
    for (const auto& [address, ok] : cases) {
        EXPECT_EQ(platform::IsMailAddress(address), ok) << address;
        LoneHub h;
        // Set after the hub has started, so ContactUs has to read the address when it is called.
        h.doubles.settings->Set("support_email", address);
        h.e.SendMessageTo("Comunication", "ContactUs");
        EXPECT_EQ(h.doubles.links->opened.size(), ok ? 1u : 0u) << address;
    }
}

// A data folder with two files that may be shared and a range of near misses. dir is declared
// before h because h is built from its path, and it is destroyed after h, so the folder outlasts
// the engine that uses it.
struct PhotoFolder {
    TempDir dir{"share"};
    LoneHub h{dir.str()};
    fs::path photos;
    PhotoFolder() {
        photos = fs::path(dir.str()) / "Vellop";
        // Must follow the construction of h, since building a Game resets ConstSet.
        ConstSet::path = photos.string();
        fs::create_directories(photos);
        // A picture of 4 by 4 pixels at four bytes each takes 64 bytes, here all of the value 200.
        const engine::Texture2D picture(4, 4, std::vector<std::uint8_t>(64, 200));
        picture.WritePng((photos / "Photo03.png").string());
        fs::create_directories(dir.path / "temp_image_folder");
        // The three letters are no picture, yet the share test accepts this file. The contents of
        // the numbered photos, in contrast, do matter, as Photo04.png shows.
        std::ofstream(dir.path / "temp_image_folder" / "featured.jpg") << "jpg";
        std::ofstream(dir.path / "prefs.db") << "secret";
        fs::create_directories(photos / "sub");
        picture.WritePng((photos / "sub" / "Photo01.png").string());
        // Named like a photo, but not one the photo reader takes.
        std::ofstream(photos / "Photo04.png") << "a text, not a picture";
        // The length is given because the text contains zero bytes and would otherwise end at the
        // first of them. The file starts like a PNG but stops before any pixel data.
        std::ofstream(photos / "Photo06.png") << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x20\0\0\0\x20\0", 24);
        // A hard link is a second name for the same file. Resolving its path leads nowhere else,
        // so a check of the path alone would take it for a photo in the folder.
        fs::create_hard_link(dir.path / "prefs.db", photos / "Photo07.png");
        // This and the next file hold real pictures, so their names alone must get them refused.
        picture.WritePng((photos / "Picture.png").string());
        picture.WritePng((photos / "Photo08.png.bak").string());
    }
};

// Each refused path fails for a reason of its own: it leaves the folder through "..", lies outside
// or in a subfolder, does not exist, has unfit contents, is a second name of another file, or has
// the wrong name. The empty path is refused as well.
TEST(Shares, OnlyThePhotosAndTheSharePictureAreShared) {
    PhotoFolder f;
    const fs::path& d = f.dir.path;
    struct Case {
        std::string path;
        bool shared;
    };
    const Case cases[] = {
        {(f.photos / "Photo03.png").string(), true},
        {(d / "temp_image_folder" / "featured.jpg").string(), true},
        {(f.photos / ".." / "prefs.db").string(), false},
        {(d / "prefs.db").string(), false},
        {(f.photos / "sub" / "Photo01.png").string(), false},
        {(f.photos / "Photo09.png").string(), false},
        {(f.photos / "Photo04.png").string(), false},
        {(f.photos / "Photo06.png").string(), false},
        {(f.photos / "Photo07.png").string(), false},
        {(f.photos / "Picture.png").string(), false},
        {(f.photos / "Photo08.png.bak").string(), false},
        {"/etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // One fixture serves all cases and its list of requests keeps growing, so each case
        // compares with the length before its call.
        std::size_t before = f.h.doubles.share->requests.size();
        // Set to true before each call, so the false expected afterwards is this call's doing. It
        // is expected for refused paths too.
        Comunication::moguNotifikacije = true;
        f.h.hub().DefaultShareSlike(c.path);
        EXPECT_EQ(f.h.doubles.share->requests.size() - before, c.shared ? 1u : 0u) << c.path;
        EXPECT_FALSE(Comunication::moguNotifikacije) << "the share sheet's pause schedules no reminders";
    }
}

TEST(Shares, AShareOfALinkOutOfThePhotoFolderIsRefused) {
    PhotoFolder f;
    std::error_code ec;
    // The name fits a photo and the link itself lies in the photo folder; just its target is
    // outside. A check has to follow the link to notice.
    fs::create_symlink(f.dir.path / "prefs.db", f.photos / "Photo05.png", ec);
    // Without the link the share would be refused as a missing file, and the test would pass
    // without testing anything.
    ASSERT_FALSE(ec);
    f.h.hub().InstagramShareSlike((f.photos / "Photo05.png").string());
    EXPECT_TRUE(f.h.doubles.share->requests.empty());
}

TEST(Shares, EachPhotoShareGoesToItsAppWithItsText) {
    PhotoFolder f;
    // The number picks the file: 3 leads to Photo03.png in ConstSet::path.
    Comunication::shownPhoto = [] { return 3; };
    std::string photo = (f.photos / "Photo03.png").string();
    f.h.hub().InstagramShareSlike(photo);
    f.h.hub().FaceShareSlike(photo);
    // The path passed here does not exist and is not used. A share that took it would be refused,
    // leaving two requests instead of three.
    f.h.hub().TwitterShareSlike("/whatever/else.png");
    auto& r = f.h.doubles.share->requests;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].package, "com.instagram.android");
    EXPECT_EQ(r[1].package, "com.facebook.katana");
    EXPECT_EQ(r[2].package, "com.twitter.android");
    EXPECT_EQ(r[2].file, fs::path(photo)) << "the tweet shares the photo on show";
    // Instagram gets the general share text, while the tweet has a text of its own that depends on
    // the language.
    EXPECT_EQ(r[0].text, Comunication::ShareText());
    EXPECT_EQ(r[2].text, f.h.hub().VratiTekstZaTvitSlike());
}

TEST(Shares, TheDesktopShareSheetCopiesIntoTheOutboxAndAnswersOnTheMainThread) {
    TempDir dir("outbox");
    LoneHub h(dir.str());
    std::ofstream(dir.path / "pic.png") << "PIXELS";
    // The sheet is built and called directly, past the double that the hub uses. The engine of h
    // is still needed, as the sheet puts an object into it and answers during its frames.
    platform::DesktopShareSheet sheet(dir.path / "outbox");
    int answers = 0;
    bool shared = false;
    // The callback writes to locals of this test by reference, so the answer has to arrive before
    // the test ends.
    sheet.Share({dir.path / "pic.png", "default_share", "Look!"}, [&](bool ok) {
        ++answers;
        shared = ok;
    });
    // Share returns before it answers, so a caller cannot count on the result right after the
    // call.
    EXPECT_EQ(answers, 0);
    // The sheet is another app's screen over the game: the answer comes once it has gone.
    h.Frames(1);
    EXPECT_NE(h.e.Find("ShareSheet"), nullptr);
    EXPECT_EQ(answers, 0);
    // The extra tenth of a second is six frames, which keeps the check clear of the exact frame in
    // which the sheet closes.
    h.Seconds(platform::DesktopShareSheet::kShownSeconds + 0.1);
    EXPECT_EQ(h.e.Find("ShareSheet"), nullptr);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(shared);
    // The copy keeps the file's name behind a running number, 1 for the first share. The text goes
    // to a file of its own with the same number.
    std::ifstream copy(dir.path / "outbox" / "share-1-pic.png");
    std::string bytes((std::istreambuf_iterator<char>(copy)), {});
    EXPECT_EQ(bytes, "PIXELS");
    std::ifstream text(dir.path / "outbox" / "share-1-text.txt");
    std::string t((std::istreambuf_iterator<char>(text)), {});
    // The receiving package stands on the first line, the shared text on the next.
    EXPECT_EQ(t, "to: default_share\nLook!\n");
}

// All three names end in .png, so the kind of file has to decide: a symbolic link, a file with a
// second name and a pipe are refused.
TEST(Shares, TheDesktopShareSheetCopiesOnlyAPlainFileOfItsOwn) {
    TempDir dir("outbox-plain");
    LoneHub h(dir.str());
    std::ofstream(dir.path / "secret") << "SECRET";
    fs::create_symlink(dir.path / "secret", dir.path / "linked.png");
    fs::create_hard_link(dir.path / "secret", dir.path / "hard.png");
    // Opening a pipe for reading normally waits for a writer. A sheet that opened the file before
    // looking at its kind would hang this test.
    ASSERT_EQ(::mkfifo((dir.path / "pipe.png").c_str(), 0600), 0);
    platform::DesktopShareSheet sheet(dir.path / "outbox");
    int refused = 0;
    for (const char* name : {"linked.png", "hard.png", "pipe.png"}) {
        // Adds one for each answer of false, so 3 means that all were answered and none was
        // shared.
        sheet.Share({dir.path / name, "default_share", "Look!"}, [&](bool ok) { refused += !ok; });
        // One frame is enough for a refusal, while an accepted share keeps its sheet up for
        // kShownSeconds first.
        h.Frames(1);
    }
    EXPECT_EQ(refused, 3);
    // Fails once for each file left in the outbox and names it. The iterator throws if the folder
    // is missing, so the outbox has to exist even though nothing was shared.
    for (const auto& e : fs::directory_iterator(dir.path / "outbox")) ADD_FAILURE() << "shared " << e.path();
}

// A language need not have a text of its own: Italijanski falls back to the Engleski text, and
// Srpski uses the Hrvatski one. The short link follows after a space.
TEST(Shares, TheTweetTextFollowsTheStoredLanguage) {
    struct Case {
        const char* language;
        const char* key;
    };
    for (Case c : {Case{"Vijetnamski", "tweet_text_Vijetnamski"}, Case{"Italijanski", "tweet_text_Engleski"},
                   Case{"Srpski", "tweet_text_Hrvatski"}, Case{"Engleski", "tweet_text_Engleski"}}) {
        LoneHub h;
        // Stored after the hub has started, so the text has to follow the language at the time of
        // the call.
        h.prefs().SetString("language", c.language);
        EXPECT_EQ(h.hub().VratiTekstZaTvitSlike(),
                  h.doubles.settings->Get(c.key) + " " + h.doubles.settings->Get("share_short_link"))
            << c.language;
        // Guards the comparison above, where both sides would agree just as well on an empty text.
        EXPECT_FALSE(h.doubles.settings->Get(c.key).empty()) << c.key;
    }
}

TEST(InstalledApps, TheCheckAnswersEveryAppWithDabloLastAndTelegramByAnyOfItsPackages) {
    LoneHub h;
    auto* tiles = h.e.CreateObject("Full Screen (6) - Coins Shop");
    (void)tiles;
    // Telegram is present here under one of its later packages alone, so a check that stopped at
    // the first would miss it.
    h.doubles.device->installed = {"org.telegram.multi", "com.facebook.katana", h.doubles.settings->Get("package_Vinsy")};
    // Starts out true although the app is not installed: the check has to clear old answers as
    // well as set new ones.
    ConstSet::hasTWapp = true;
    h.e.SendMessageTo("Comunication", "PodesiShopInstalirane");
    EXPECT_TRUE(ConstSet::hasTGapp);
    EXPECT_TRUE(ConstSet::hasFBapp);
    EXPECT_TRUE(ConstSet::hasVinsy);
    EXPECT_FALSE(ConstSet::hasTWapp);
    EXPECT_FALSE(ConstSet::hasOskil);
    // Telegram's fourth package was never asked for: the third answered.
    auto& q = h.doubles.device->packageQueries;
    EXPECT_EQ(std::count(q.begin(), q.end(), std::string("ru.telegramrus.call")), 0);
    EXPECT_EQ(q.back(), h.doubles.settings->Get("package_Dablo"));
    // Of the games just Vinsy is installed, and it gives the single i, in third place.
    EXPECT_EQ(MiscellaneousHelper::DownloadStates(), "nninn");
}

TEST(InstalledApps, TheCrossPromotionClickGoesToTheAttributionForThreeGamesOnly) {
    LoneHub h;
    // A game outside the three does nothing at all: no event is sent and no page is opened.
    h.hub().AppsFlyerCrossPromo("Pirra", "bubble_kitchen");
    EXPECT_TRUE(h.doubles.Events("attribution").empty());
    EXPECT_TRUE(h.doubles.links->opened.empty());
    // Emptied so that front() below is the first question asked for Oskil, not one left from the
    // hub's start or from the call before.
    h.doubles.device->packageQueries.clear();
    h.hub().AppsFlyerCrossPromo("Oskil", "mini_games_list");
    auto events = h.doubles.analytics->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].service, "attribution");
    EXPECT_EQ(events[0].parameterName, "odakle");
    EXPECT_EQ(events[0].parameterValue, "mini_games_list");
    using Detail = std::pair<std::string, std::string>;
    // The comparison covers the order of the details too, with the campaign before the package.
    EXPECT_EQ(events[0].details, (std::vector<Detail>{{"campaign", "VellopCampaign"},
                                                      {"package", h.doubles.settings->Get("package_Oskil")}}));
    // The device is given no installed games in this test, so the click ends on the store page,
    // made of the prefix and the package.
    EXPECT_EQ(h.doubles.links->opened,
              (Strings{h.doubles.settings->Get("store_page_prefix") + h.doubles.settings->Get("package_Oskil")}));
    // Oskil starts through its second id.
    EXPECT_EQ(h.doubles.device->packageQueries.front(), h.doubles.settings->Get("package_Oskil_launch"));
}

// A navigator that notes the reward dialogs it is asked to open.
struct HouseHub : LoneHub {
    ControlFlow* flow = nullptr;
    HouseHub() {
        auto* cam = e.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        auto* m = cam->AddComponent<MediatorAnimatorController>();
        flow = e.CreateObject("ControlFlow")->AddComponent<ControlFlow>();
        // Linked before the first frame, so the mediator already has its navigator when that frame
        // runs.
        m->controlFlow = flow;
        Frames(1);
        // As when the house has loaded: the hub takes its navigator.
        hub().OnSceneLoaded(1);
        e.ApplicationPause(true);
        e.ApplicationPause(false);
        // Lets the reward check that follows a return, due after one second, run out here. With
        // the requests cleared afterwards, each test starts with no check pending and no dialog
        // noted.
        Seconds(1.1);
        flow->requests.clear();
    }
    int RewardDialogs() const {
        int n = 0;
        // Counts by the start of the name, so dialogs with different endings are all included.
        for (auto& r : flow->requests)
            if (r.rfind("DialogRewardFBVideoTWVK", 0) == 0) ++n;
        return n;
    }
    void LeaveAndReturn() {
        e.ApplicationPause(true);
        e.ApplicationPause(false);
    }
};

// The click opens the page and pays nothing yet; the payment waits for the return to the game plus
// one second. The stored key then keeps later returns from paying again.
TEST(SocialRewards, AFollowIsPaidOnceOnTheReturnToTheGame) {
    HouseHub h;
    h.hub().CallFBLikePage();
    EXPECT_EQ(h.doubles.links->opened, (Strings{h.doubles.settings->Get("game_page_url")}));
    h.LeaveAndReturn();
    // After 54 frames the second is not over. The 12 frames added below make 66, past the 60 that
    // the check waits for.
    h.Seconds(0.9);
    EXPECT_EQ(h.RewardDialogs(), 0);
    h.Seconds(0.2);
    EXPECT_EQ(h.RewardDialogs(), 1);
    EXPECT_EQ(h.prefs().GetInt("lajkovao_2"), 1);
    // The amount is already set when the dialog is requested.
    EXPECT_EQ(ConstSet::watchedVideoCoinsReward, 200);
    h.LeaveAndReturn();
    h.Seconds(1.5);
    EXPECT_EQ(h.RewardDialogs(), 1);
}

TEST(SocialRewards, TwoReturnsWithinASecondCheckOnceASecondAfterTheLast) {
    HouseHub h;
    h.hub().CallSubscribeYoutube();
    h.LeaveAndReturn();
    h.Seconds(0.5);
    h.LeaveAndReturn();
    h.Seconds(0.9);
    EXPECT_EQ(h.RewardDialogs(), 0);
    h.Seconds(0.2);
    EXPECT_EQ(h.RewardDialogs(), 1);
    EXPECT_EQ(h.prefs().GetInt("subscribovaoYouTube"), 1);
}

TEST(SocialRewards, AnOfferAlreadyRewardedDoesNotPayAgain) {
    struct Case {
        const char* call;
        const char* key;
    };
    const Case cases[] = {{"CallFollowVK", "zapratioVK"}, {"CallFBLikeCompany", "lajkovao"},
                          {"CallFollowOnTwitter", "zapratio"}, {"CallGoogleInvite", "inviteovao"}};
    for (const Case& c : cases) {
        HouseHub h;
        // Stands for a reward paid in an earlier session: the value 1 under the offer's key is all
        // that remains of it.
        h.prefs().SetInt(c.key, 1);
        h.e.SendMessageTo("Comunication", c.call);
        h.LeaveAndReturn();
        h.Seconds(1.5);
        // The invite pays on the native answer, not on the return. Without this message its case
        // would count no dialog even with an empty key.
        if (std::string(c.key) == "inviteovao") h.e.SendMessageTo("Comunication", "GoogleInviteSuccesfull", std::string("x"));
        EXPECT_EQ(h.RewardDialogs(), 0) << c.call;
    }
}

TEST(SocialRewards, TheInviteIsPaidByTheNativeAnswer) {
    HouseHub h;
    h.e.SendMessageTo("Comunication", "CallGoogleInvite");
    h.LeaveAndReturn();
    h.Seconds(1.5);
    EXPECT_EQ(h.RewardDialogs(), 0) << "nothing is owed before the native side confirms";
    h.e.SendMessageTo("Comunication", "GoogleInviteSuccesfull", std::string("x"));
    // No frame runs between the message and this check, so the dialog is requested while the
    // message is handled.
    EXPECT_EQ(h.RewardDialogs(), 1);
    EXPECT_EQ(h.prefs().GetInt("inviteovao"), 1);
}

}  // namespace
