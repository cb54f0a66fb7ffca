// The game's own readers and writers against a data folder someone has tampered
// with: pipes and devices in place of its files, links to files outside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "tests/engine/HostileFolderFixture.hpp"
#include "platform/Analytics.hpp"
#include "platform/ConsentService.hpp"
#include "platform/GamesService.hpp"
#include "platform/LocalNotifications.hpp"
#include "platform/PerformanceTuner.hpp"
#include "platform/RemoteConfig.hpp"
#include "platform/Settings.hpp"
#include "platform/ShareSheet.hpp"

namespace {

namespace fs = std::filesystem;

// Takes the place of the desktop's notification display, so no test puts anything on the screen.
struct NoShower : platform::NotificationShower {
    void Show(const platform::LocalNotification&) override {}
};

platform::LocalNotification Reminder() {
    platform::LocalNotification n;
    n.id = 100;
    n.channel = "vellop";
    n.title = "Vellop";
    n.text = "Hungry!";
    n.fireUnix = 5000;
    return n;
}

platform::AnalyticsEvent Event() {
    platform::AnalyticsEvent e;
    e.service = "game";
    e.name = "level_up";
    return e;
}

// The fixture supplies data_, the folder under test, outside_, which holds the file "victim", and
// the captured warnings_. The tests with several cases empty data_ themselves before each one.
class DataFolderUnderAttack : public hostile::FolderFixture {};
using hostile::Slurp;

// One of the game's files, and what the game does that reads it; the check holds
// when the game went on with its default.
struct Reader {
    const char* name;
    const char* file;
    // Receives the data folder, not the file, and builds the path itself. True means that the
    // reader came back with its default; a reader that hangs never gets that far.
    std::function<bool(const fs::path& data)> readAndKeepDefault;
    bool appendsOnly = false;  // never reads the file, so its size does not matter
};

// Built once, on first use. The entries capture nothing and make a new service object at each
// call, so nothing read in one case can be remembered in the next.
const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers = {
        {"consent", "consent.txt",
         [](const fs::path& d) { return platform::DesktopConsentService(d / "consent.txt").StoredAnswer().empty(); }},
        {"analytics", "analytics.jsonl",
         [](const fs::path& d) {
             // Nothing is read back here, so returning at all is the result; the warning is
             // checked by the test.
             platform::JsonLinesAnalytics(d / "analytics.jsonl").Log(Event());
             return true;
         },
         true},
        {"telemetry", "telemetry.txt",
         [](const fs::path& d) {
             platform::DesktopPerformanceTuner tuner(d / "telemetry.txt", 0.5);
             tuner.Start({});
             tuner.Frame(1.0);
             // Started afresh: the one line of this upload.
             const std::string text = Slurp(d / "telemetry.txt");
             // Both halves are needed. For an empty text, find gives npos and size() - 1 wraps
             // round to the same value, so the second half alone would pass; the prefix rules that
             // out. With the prefix present, the first newline must also be the last character,
             // which leaves exactly one line.
             return text.rfind("telemetry-1 ", 0) == 0 && text.find('\n') == text.size() - 1;
         }},
        {"reminders", "reminders.xml",
         [](const fs::path& d) {
             return platform::DesktopNotifications(d / "reminders.xml", std::make_shared<NoShower>()).Entries().empty();
         }},
        {"settings", "settings.xml",
         [](const fs::path& d) {
             return platform::Settings::Load(d.string())->Get("support_email", "none") != "planted";
         }},
        {"remote configuration", "remote_config.json",
         [](const fs::path& d) {
             platform::DesktopRemoteConfig config(d / "remote_config.json");
             config.Fetch(0, nullptr);
             return config.GetString("anything").empty();
         }},
        {"cloud progress", "cloud/progress.txt",
         [](const fs::path& d) { return platform::CloudFolder(d / "cloud").ReadProgress().bestScores.empty(); }},
        {"cloud save", "cloud/Autosave.save",
         [](const fs::path& d) { return !platform::CloudFolder(d / "cloud").Read("Autosave").has_value(); }},
    };
    return readers;
}

struct Kind {
    const char* name;
    std::function<void(const fs::path& at)> plant;
};

TEST_F(DataFolderUnderAttack, NoReaderHangsOrReadsWithoutABound) {
    // Each kind defeats a plain read in its own way: opening a pipe for reading blocks until a
    // writer appears, /dev/zero never reaches an end, and the last is a regular file of 4 << 20 =
    // 4194304 spaces.
    const std::vector<Kind> kinds = {
        {"fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"4 MiB file", [](const fs::path& at) { std::ofstream(at) << std::string(4 << 20, ' '); }},
    };
    for (const Reader& r : Readers()) {
        for (const Kind& k : kinds) {
            if (r.appendsOnly && k.name == std::string("4 MiB file")) continue;
            SCOPED_TRACE(std::string(r.name) + " with a " + k.name);
            std::error_code ec;
            // Removes a planted link itself, not what it points to. The cloud folder is made again
            // because two of the readers keep their file inside it.
            fs::remove_all(data_, ec);
            fs::create_directories(data_ / "cloud");
            k.plant(data_ / r.file);
            // An ASSERT inside the plant function leaves only that function. Without this check
            // the loop would go on to test a reader with nothing planted.
            ASSERT_FALSE(HasFatalFailure());
            // Cleared just before the read, so the warning expected below must come from this
            // reader and not from an earlier case.
            warnings_.clear();
            EXPECT_TRUE(r.readAndKeepDefault(data_));
            EXPECT_FALSE(warnings_.empty());
        }
    }
}

// One of the game's writers, and the file it writes.
struct Writer {
    const char* name;
    const char* file;
    std::function<void(const fs::path& data)> write;
};

// Each writer meets three links. For reminders.xml they are reminders.xml.tmp pointing to the
// victim, reminders.xml pointing to the victim, and reminders.xml pointing to a file that does not
// exist.
TEST_F(DataFolderUnderAttack, NoWriterWritesThroughALinkOutsideTheFolder) {
    const std::vector<Writer> writers = {
        {"reminders", "reminders.xml",
         [](const fs::path& d) {
             platform::DesktopNotifications(d / "reminders.xml", std::make_shared<NoShower>()).Send(Reminder());
         }},
        {"cloud save", "cloud/Autosave.save",
         [](const fs::path& d) {
             platform::CloudFolder(d / "cloud").Write("Autosave", "autosave", 10, {1, 2, 3}, 1000);
         }},
        {"cloud progress", "cloud/progress.txt",
         [](const fs::path& d) {
             platform::CloudFolder::Progress p;
             p.bestScores["snake"] = 10;
             platform::CloudFolder(d / "cloud").WriteProgress(p);
         }},
        {"telemetry", "telemetry.txt",
         [](const fs::path& d) {
             platform::DesktopPerformanceTuner tuner(d / "telemetry.txt", 0.5);
             tuner.Start({});
             tuner.Frame(1.0);
         }},
        {"analytics", "analytics.jsonl",
         [](const fs::path& d) { platform::JsonLinesAnalytics(d / "analytics.jsonl").Log(Event()); }},
    };
    for (const Writer& w : writers) {
        // The fixed temporary name of old, the file itself, and a dangling link to be created through.
        for (const char* planted : {".tmp", "", "dangling"}) {
            SCOPED_TRACE(std::string(w.name) + " with a link at \"" + w.file + (std::string(planted) == "dangling" ? "\" to nowhere" : std::string(planted) + "\""));
            std::error_code ec;
            fs::remove_all(data_, ec);
            // Removed each time so that a file created in one case cannot fail the next. The
            // victim is not rewritten between cases, so damage to it would also show in every
            // later one.
            fs::remove(outside_ / "created", ec);
            fs::create_directories(data_ / "cloud");
            const bool dangling = std::string(planted) == "dangling";
            // In the dangling case "planted" is only a marker and is not added to the file name;
            // otherwise it is the suffix of the link's name.
            fs::create_symlink(dangling ? outside_ / "created" : outside_ / "victim",
                               data_ / (std::string(w.file) + (dangling ? "" : planted)));
            w.write(data_);
            EXPECT_EQ(Slurp(outside_ / "victim"), "keep me");
            EXPECT_FALSE(fs::exists(outside_ / "created"));
        }
    }
}

TEST_F(DataFolderUnderAttack, SharesDoNotFollowALinkedOutbox) {
    std::ofstream(data_ / "Photo01.png") << "png";
    fs::create_symlink(outside_, data_ / "outbox");
    platform::DesktopShareSheet sheet(data_ / "outbox");
    sheet.Share({data_ / "Photo01.png", "default_share", "hello"}, nullptr);
    int inside = 0;
    // Counts whatever lies in the outside folder besides the victim. The outbox is a link to that
    // folder, so a share that followed it would leave its copy here and raise the count above 0.
    for (const auto& e : fs::directory_iterator(outside_)) inside += e.path().filename() != "victim";
    EXPECT_EQ(inside, 0);
    // The refusal must also be logged; an empty outside folder alone would not show that the share
    // was noticed.
    EXPECT_TRUE(Logged("share"));
}

}  // namespace
