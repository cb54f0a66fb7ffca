/*
 * Checks the preference store against real SQLite files: values and their types, what a save
 * writes, and what opening does with files that are damaged, foreign, linked, locked or
 * unreachable. The tests run in a temporary folder and go through the same path: edits change
 * memory, Save commits them, and a second Prefs on the same path shows what reached the file. Raw
 * SQL and raw bytes prepare files that Prefs itself would not write. Warnings are collected from
 * the log, since several rules are about what is said and how often.
 */
#include "engine/Prefs.hpp"

#include "engine/Log.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

// Reads raw bytes; a file that cannot be opened gives an empty string, with no error of its own.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. Binary mode keeps the bytes as given, which matters for the damaged
// databases built with it.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file directly, to build stores the game could find on a device.
void RawSql(const fs::path& p, const std::string& sql) {
    // The ASSERT macros return from this function only, so a caller that depends on the SQL having
    // run must check HasFatalFailure afterwards.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    // The message is copied before its buffer is freed, and the result is asserted only after
    // closing, so failing SQL does not leave a connection that still holds the file.
    const std::string message = err != nullptr ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Gives each test its own folder and store path, and collects log messages of Warning level or
// above in warnings_. The path is only a name at first: no store exists until a test makes one.
class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A local array and not a pointer to a literal, because mkdtemp writes the chosen name
        // over the X characters.
        char pattern[] = "/tmp/vellop-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = dir_ / "prefs.db";
        engine::Log::SetEcho(false);
        // The sink holds a pointer to this fixture, so TearDown has to put the old one back before
        // the fixture goes away.
        oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
            if (level >= engine::LogLevel::Warning) warnings_.emplace_back(msg);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(oldSink_);
        engine::Log::SetEcho(true);
        // Leaves no current store behind for the next test, which may rely on there being none.
        Prefs::SetCurrent(nullptr);
        // With an error code given, remove_all reports a failure there instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Searches for part of a message, so tests can name the words that matter and leave the rest
    // of the wording free.
    bool Logged(std::string_view needle) const {
        for (const auto& w : warnings_) {
            if (w.find(needle) != std::string::npos) return true;
        }
        return false;
    }

    fs::path dir_;
    fs::path path_;
    std::vector<std::string> warnings_;
    engine::Log::Sink oldSink_;
};

TEST_F(PrefsStoreTest, ValuesSurviveReopen) {
    // 1 << 20 is 1,048,576 characters, far more than one database page holds, so the value has to
    // be stored across many.
    const std::string longText(1 << 20, 'x');
    // The length is given because the text has a zero byte in second place; without it the string
    // would end after "a". The last two bytes are not valid UTF-8, so the store must keep bytes
    // and not characters.
    const std::string binaryText("a\0b\xff\xfe", 5);
    // Would break out of a statement that pasted the key into its SQL; read back as a plain key,
    // it shows that keys are passed as data.
    const std::string hostileKey = "'; DROP TABLE prefs; --";
    {
        Prefs p(path_.string());
        p.SetInt("level", 7);
        p.SetInt("min", std::numeric_limits<int32_t>::min());
        p.SetInt("max", std::numeric_limits<int32_t>::max());
        p.SetFloat("volume", 0.75f);
        p.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        p.SetFloat("negzero", -0.0f);
        p.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        p.SetFloat("inf", -std::numeric_limits<float>::infinity());
        p.SetString("language", "Srpski");
        p.SetString("empty", "");
        p.SetString("long", longText);
        p.SetString("bytes", binaryText);
        p.SetString(hostileKey, "still here");
        p.SetString(std::string("nul\0key", 7), "k");
        p.SetString("\xD0\x9C\xD0\xB0\xD1\x86\xD0\xB0", "\xE2\x9C\x93");
        ASSERT_TRUE(p.Save());
    }
    Prefs p(path_.string());
    EXPECT_EQ(p.GetInt("level"), 7);
    EXPECT_EQ(p.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(p.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p.GetFloat("volume"), 0.75f);
    EXPECT_EQ(p.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // -0.0f compares equal to 0.0f, so only the sign bit tells them apart. The default of 1.0f has
    // no sign bit, so a missing key fails here too.
    EXPECT_TRUE(std::signbit(p.GetFloat("negzero", 1.0f)));
    // NaN is unequal to itself, so EXPECT_EQ could not pass even for a perfect round trip.
    EXPECT_TRUE(std::isnan(p.GetFloat("nan")));
    EXPECT_EQ(p.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(p.GetString("language"), "Srpski");
    EXPECT_TRUE(p.HasKey("empty"));
    // A stored empty string is a value: it must win over the default instead of being treated as
    // absent.
    EXPECT_EQ(p.GetString("empty", "default"), "");
    EXPECT_EQ(p.GetString("long"), longText);
    EXPECT_EQ(p.GetString("bytes"), binaryText);
    EXPECT_EQ(p.GetString(hostileKey), "still here");
    EXPECT_EQ(p.GetString(std::string("nul\0key", 7)), "k");
    // The key saved was seven bytes with a zero in the middle. Cut at that zero it would have
    // become "nul", which must not exist.
    EXPECT_FALSE(p.HasKey("nul"));
    EXPECT_EQ(p.GetString("\xD0\x9C\xD0\xB0\xD1\x86\xD0\xB0"), "\xE2\x9C\x93");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PrefsStoreTest, AnotherTypeReadsAsTheDefault) {
    Prefs p;
    p.SetInt("i", 5);
    p.SetFloat("f", 2.5f);
    p.SetString("s", "text");
    // Types are not converted, not even the int 5 to a float. The defaults of -1 and "d" differ
    // from 0 and "", so a default that was passed on can be told from an empty result.
    EXPECT_EQ(p.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(p.GetString("i", "d"), "d");
    EXPECT_EQ(p.GetInt("f", -1), -1);
    EXPECT_EQ(p.GetString("f", "d"), "d");
    EXPECT_EQ(p.GetInt("s", -1), -1);
    EXPECT_EQ(p.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(p.GetInt("absent", 42), 42);
    EXPECT_EQ(p.GetInt("absent"), 0);
    EXPECT_EQ(p.GetFloat("absent"), 0.0f);
    EXPECT_EQ(p.GetString("absent"), "");
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesTheValue) {
    {
        Prefs p(path_.string());
        p.SetInt("k", 3);
        ASSERT_TRUE(p.Save());
        // The int was saved first, so this save has to replace a row already in the file, type
        // included, rather than only a value in memory.
        p.SetString("k", "now text");
        ASSERT_TRUE(p.Save());
    }
    Prefs p(path_.string());
    EXPECT_EQ(p.GetInt("k", -1), -1);
    EXPECT_EQ(p.GetString("k"), "now text");
    ASSERT_EQ(p.Entries().size(), 1u);
    EXPECT_EQ(p.Entries()[0].type, Prefs::Type::String);
}

TEST_F(PrefsStoreTest, DeletesArePersisted) {
    {
        Prefs p(path_.string());
        p.SetInt("a", 1);
        p.SetInt("b", 2);
        p.SetInt("c", 3);
        ASSERT_TRUE(p.Save());
        p.DeleteKey("b");
        // Deleting a key that was never set is allowed and must not make the save after it fail.
        p.DeleteKey("never-there");
        ASSERT_TRUE(p.Save());
    }
    {
        Prefs p(path_.string());
        EXPECT_EQ(p.GetInt("a"), 1);
        EXPECT_FALSE(p.HasKey("b"));
        EXPECT_EQ(p.GetInt("c"), 3);
        // The clear and the new key go out in the same save, and their order counts: clearing last
        // would lose "d", and skipping the clear would leave "a" and "c" in the file.
        p.DeleteAll();
        EXPECT_FALSE(p.HasKey("a"));
        p.SetString("d", "after clearing");
        ASSERT_TRUE(p.Save());
    }
    Prefs p(path_.string());
    ASSERT_EQ(p.Entries().size(), 1u);
    EXPECT_EQ(p.GetString("d"), "after clearing");
}

TEST_F(PrefsStoreTest, ChangesWithoutSaveAreLost) {
    {
        Prefs p(path_.string());
        p.SetInt("coins", 100);
        ASSERT_TRUE(p.Save());
        p.SetInt("coins", 900);
        p.SetString("unsaved", "x");
        p.DeleteAll();
        // The block ends with changes still pending, so the checks after it prove that the
        // destructor does not save them. Even the DeleteAll has left the file alone: coins is
        // still 100, not 900 and not gone.
        EXPECT_TRUE(p.HasPendingChanges());
    }
    Prefs p(path_.string());
    EXPECT_EQ(p.GetInt("coins"), 100);
    EXPECT_FALSE(p.HasKey("unsaved"));
    EXPECT_FALSE(p.HasPendingChanges());
}

// Random sets, deletes, clears and saves; after every save the file must hold
// exactly the saved map, however few rows each save wrote.
TEST_F(PrefsStoreTest, FileMatchesMemoryAfterRandomEdits) {
    // A fixed seed makes the same edits in each run of a build, so a step number in a failure can
    // be reached again.
    std::mt19937 rng(20240101);
    using Model = std::map<std::string, std::variant<int32_t, float, std::string>>;
    Model model;
    Prefs p(path_.string());
    for (int step = 0; step < 3000; ++step) {
        // Just 40 keys for 3000 steps, so keys are often overwritten, change type, or are deleted
        // and set again between two saves.
        const std::string key = "k" + std::to_string(rng() % 40);
        // Of twelve equal chances three set an int, two a float, three a string and two delete;
        // one may clear and the last saves. That is about one save in 12 steps, or some 250 in the
        // run, with several edits gathered in most of them.
        switch (rng() % 12) {
            case 0: case 1: case 2: {
                const auto v = static_cast<int32_t>(rng());
                p.SetInt(key, v);
                model[key] = v;
                break;
            }
            case 3: case 4: {
                // Eighths up to 999 / 8 = 124.875 are exact in a float, so the comparison below
                // can ask for equality.
                const float v = static_cast<float>(rng() % 1000) / 8.0f;
                p.SetFloat(key, v);
                model[key] = v;
                break;
            }
            case 5: case 6: case 7: {
                // The length runs from 0 to 49, so empty strings are among the values.
                const std::string v(rng() % 50, static_cast<char>('a' + rng() % 26));
                p.SetString(key, v);
                model[key] = v;
                break;
            }
            case 8: case 9:
                p.DeleteKey(key);
                model.erase(key);
                break;
            case 10:
                // Clears in one of 20 such turns, about one step in 240; more often and the store
                // would seldom hold many keys when it is saved.
                if (rng() % 20 == 0) {
                    p.DeleteAll();
                    model.clear();
                }
                break;
            default: {
                ASSERT_TRUE(p.Save());
                // Opened while p still holds the same file, so what it reads is what the save
                // committed and not what p has in memory.
                Prefs reopened(path_.string());
                const auto entries = reopened.Entries();
                ASSERT_EQ(entries.size(), model.size()) << "step " << step;
                // The map and Entries are both sorted by key, so walking them side by side pairs
                // each entry with its model value. The size check before it keeps the iterator
                // from running past the end.
                auto it = model.begin();
                for (const auto& e : entries) {
                    ASSERT_EQ(e.key, it->first);
                    if (const auto* i = std::get_if<int32_t>(&it->second)) {
                        ASSERT_EQ(e.type, Prefs::Type::Int);
                        ASSERT_EQ(e.intValue, *i);
                    } else if (const auto* f = std::get_if<float>(&it->second)) {
                        ASSERT_EQ(e.type, Prefs::Type::Float);
                        ASSERT_EQ(e.floatValue, *f);
                    } else {
                        ASSERT_EQ(e.type, Prefs::Type::String);
                        ASSERT_EQ(e.stringValue, std::get<std::string>(it->second));
                    }
                    ++it;
                }
            }
        }
    }
}

TEST_F(PrefsStoreTest, EntriesAreSortedByKeyWithTheirTypes) {
    Prefs p;
    p.SetString("b", "two");
    p.SetFloat("c", 3.5f);
    p.SetInt("a", 1);
    const auto e = p.Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, "a");
    EXPECT_EQ(e[0].type, Prefs::Type::Int);
    EXPECT_EQ(e[0].intValue, 1);
    EXPECT_EQ(e[1].key, "b");
    EXPECT_EQ(e[1].type, Prefs::Type::String);
    EXPECT_EQ(e[1].stringValue, "two");
    EXPECT_EQ(e[2].key, "c");
    EXPECT_EQ(e[2].type, Prefs::Type::Float);
    EXPECT_EQ(e[2].floatValue, 3.5f);
}

TEST_F(PrefsStoreTest, InMemoryStoreWritesNoFile) {
    Prefs p;
    p.SetInt("a", 1);
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(p.GetInt("a"), 1);
    // Saving without a file still counts as done: it returns true and leaves nothing pending, so
    // callers need no special case.
    EXPECT_FALSE(p.HasPendingChanges());
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PrefsStoreTest, EmptyFileNameKeepsValuesInMemoryWithAWarning) {
    // An empty name is not the same as the default constructor: both keep values in memory, but
    // this one warns, as a file was asked for.
    Prefs p(std::string{});
    EXPECT_TRUE(Logged("no file name"));
    p.SetInt("a", 1);
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(p.GetInt("a"), 1);
}

// A missing file counts as 0 bytes, so the polling loop below can start before the log exists.
off_t FileSize(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_size : 0;
}

// A writer killed while it commits leaves the previous commit whole. The
// parent holds a read snapshot so the log only grows, and kills the child as
// the log has grown well past where it stood when the child began to save.
TEST_F(PrefsStoreTest, KilledWriterLeavesTheLastCommitWhole) {
    // 3000 values of over 300 bytes make each generation about 900 KB, so a commit takes long
    // enough to be caught halfway.
    constexpr int kKeys = 3000;
    const auto key = [](int k) { return "key" + std::to_string(k); };
    // The number at the end keeps generations apart once the letters repeat: 1 and 27 both use "b"
    // but end in "1" and "27". A store mixing two generations therefore shows up as mismatched
    // values.
    const auto payload = [](int gen) { return std::string(300, static_cast<char>('a' + gen % 26)) + std::to_string(gen); };
    struct Report {
        int gen;
        int committed;  // 0: about to save, 1: saved
    };
    {
        Prefs p(path_.string());
        p.SetInt("generation", 0);
        for (int k = 0; k < kKeys; ++k) p.SetString(key(k), payload(0));
        ASSERT_TRUE(p.Save());
    }
    const std::string wal = path_.string() + "-wal";

    int lastCommitted = 0;
    for (int round = 0; round < 4; ++round) {
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &reader), SQLITE_OK);
        // BEGIN alone takes no snapshot in SQLite; the SELECT does. From then on the log cannot be
        // started over, since this reader may still need what lies before it.
        ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr), SQLITE_OK);

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child writes only, and leaves through _exit in the failure cases, so it does not
            // run the test program's own exit handlers or flush its copied buffers.
            close(fds[0]);
            Prefs p(path_.string());
            for (int gen = p.GetInt("generation") + 1;; ++gen) {
                for (int k = 0; k < kKeys; ++k) p.SetString(key(k), payload(gen));
                p.SetInt("generation", gen);
                Report before{gen, 0};
                // A report is a few bytes, well under the size up to which a pipe write is atomic,
                // so the parent reads whole reports or none.
                if (write(fds[1], &before, sizeof before) != static_cast<ssize_t>(sizeof before)) _exit(3);
                if (!p.Save()) _exit(2);
                Report after{gen, 1};
                if (write(fds[1], &after, sizeof after) != static_cast<ssize_t>(sizeof after)) _exit(3);
            }
        }
        // Without this the parent would itself keep the pipe open for writing, and the draining
        // loop after the kill would wait for ever instead of reaching the end.
        close(fds[1]);
        Report r{};
        int committedSeen = 0;
        for (;;) {
            // If the child fails and exits, the pipe ends and this read comes up short, so the
            // test fails here and does not hang.
            ASSERT_EQ(read(fds[0], &r, sizeof r), static_cast<ssize_t>(sizeof r));
            if (r.committed == 1) {
                lastCommitted = r.gen;
                ++committedSeen;
            } else if (committedSeen >= 1) {
                break;  // the child starts to save a generation: kill it in the middle
            }
        }
        // Measured once the child has announced the save, so the growth counted from here belongs
        // mainly to the generation being written.
        const off_t start = FileSize(wal);
        // A quarter of the generation's bytes: well inside its commit.
        constexpr off_t kIntoCommit = 256 * 1024;
        // The spin limit ends the wait if the log stops growing; the kill then still happens and
        // the checks below hold wherever it falls.
        for (long spins = 0; spins < 50'000'000 && FileSize(wal) < start + kIntoCommit; ++spins) {
            pollfd pfd{fds[0], POLLIN, 0};
            // The only report that can be waiting now is the one that says the save is done, so
            // there is no longer a commit to interrupt.
            if (::poll(&pfd, 1, 0) > 0) break;  // it finished first; kill it anyway
        }
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Tells a child that was killed from one that ended by itself with code 2 for a failed
        // save or 3 for a failed write.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        // Reports already in the pipe outlive the child. If it finished the save just before the
        // kill, its last report is found here and moves lastCommitted on.
        while (read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) {
            if (r.committed == 1) lastCommitted = r.gen;
        }
        close(fds[0]);
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        // The reader's snapshot is released before the store is opened again, so recovery is
        // tested without another connection in the way.
        sqlite3_close(reader);

        Prefs after(path_.string());
        const int stored = after.GetInt("generation", -1);
        EXPECT_GE(stored, lastCommitted);
        // One more is allowed because the kill can fall between the commit and its report: with 5
        // reported, the file may rightly hold 5 or a complete 6.
        EXPECT_LE(stored, lastCommitted + 1);
        int mismatched = 0;
        // Adds 1 for each value that is not of the stored generation, giving one number to report
        // instead of up to 3000 failures.
        for (int k = 0; k < kKeys; ++k) mismatched += after.GetString(key(k)) != payload(stored);
        EXPECT_EQ(mismatched, 0) << "generation " << stored;
        // The extra entry is the generation number itself.
        EXPECT_EQ(after.Entries().size(), static_cast<size_t>(kKeys + 1));
        // The next round goes on from what the file holds, which can be one more than was
        // reported.
        lastCommitted = stored;
    }
    EXPECT_FALSE(Logged("unusable"));
}

// Pairs a test name with a function that puts a bad file at the given path. The functions may
// build on a real store, so they can log warnings of their own.
struct CorruptCase {
    const char* name;
    void (*make)(const fs::path&);
};

// One page of 4096 bytes from a fixed seed, so the garbage is the same each time.
void GarbageBytes(const fs::path& p) {
    std::mt19937 rng(7);
    std::string bytes(4096, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng());
    WriteFile(p, bytes);
}
void ShortText(const fs::path& p) { WriteFile(p, "garbage"); }
// 16 bytes of SQLite's signature, its closing zero included, and 84 more make the 100 bytes of a
// database header. The file passes for SQLite by its first bytes, yet has nothing usable after
// them.
void HeaderOnly(const fs::path& p) { WriteFile(p, std::string("SQLite format 3\0", 16) + std::string(84, '\x7f')); }
// A healthy database that belongs to something else: no table called prefs, so it fails on content
// and not on damage.
void OtherSchema(const fs::path& p) { RawSql(p, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);"); }
// The table name fits, but there is no column for a value's type, so a check of the name alone
// would let it through.
void OtherColumns(const fs::path& p) { RawSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); PRAGMA user_version=1;"); }
// A genuine store, saved by Prefs and then marked with version 2. It is expected to be set aside
// unread, not opened as if its layout were known.
void FutureVersion(const fs::path& p) {
    Prefs(p.string()).Save();
    RawSql(p, "PRAGMA user_version=2;");
}
// 2000 values of 100 bytes come to at least 200,000 bytes, enough to spread the table over many
// pages. The store is closed on return, which brings the data from the log into the main file that
// the callers read.
void FilledStore(const fs::path& p) {
    Prefs s(p.string());
    for (int i = 0; i < 2000; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(s.Save());
}
void DamagedPage(const fs::path& p) {
    FilledStore(p);
    std::string bytes = ReadFile(p);
    // Makes sure the file has more than 8 pages, so the one overwritten below lies well away from
    // the header page at the start.
    ASSERT_GT(bytes.size(), 8 * 4096u);
    // Overwrites one whole page in the middle: in a file of 60 pages that is page index 30, bytes
    // 122,880 to 126,975. The pages before and after it stay readable.
    const size_t page = bytes.size() / 4096 / 2;
    for (size_t i = page * 4096; i < (page + 1) * 4096; ++i) bytes[i] = static_cast<char>(0xAB);
    WriteFile(p, bytes);
}
void Truncated(const fs::path& p) {
    FilledStore(p);
    std::string bytes = ReadFile(p);
    WriteFile(p, bytes.substr(0, bytes.size() / 2));
}

// Joins the temporary store path and the collected warnings with a parameter, so the same test
// body runs once for each bad file.
class PrefsCorruptTest : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptTest, IsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().make(path_);
    // A failed ASSERT inside the maker returns only from the maker; this stops the test from
    // judging a file that was not built.
    ASSERT_FALSE(HasFatalFailure());
    // Drops what was logged while the file was being built, so the message looked for below comes
    // from opening it.
    warnings_.clear();
    // Read before Prefs opens the path, because opening moves the file away and puts a new one in
    // its place.
    const std::string original = ReadFile(path_);
    {
        Prefs p(path_.string());
        EXPECT_TRUE(p.Entries().empty());
        EXPECT_TRUE(Logged("moved it to " + path_.string() + ".corrupt-1")) << (warnings_.empty() ? "" : warnings_[0]);
        p.SetInt("fresh", 1);
        ASSERT_TRUE(p.Save());
    }
    // Byte for byte what was found (compared as a flag: the files are large).
    EXPECT_TRUE(ReadFile(path_.string() + ".corrupt-1") == original);
    Prefs p(path_.string());
    EXPECT_EQ(p.GetInt("fresh"), 1);
    // Just the key set after the move: the second opening accepts the new file and nothing of the
    // old one has slipped in.
    EXPECT_EQ(p.Entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsCorruptTest,
                         ::testing::Values(CorruptCase{"GarbageBytes", GarbageBytes}, CorruptCase{"ShortText", ShortText},
                                           CorruptCase{"HeaderOnly", HeaderOnly}, CorruptCase{"OtherSchema", OtherSchema},
                                           CorruptCase{"OtherColumns", OtherColumns},
                                           CorruptCase{"FutureVersion", FutureVersion},
                                           // Cut in half, its table's pages are gone: nothing is left to read.
                                           CorruptCase{"Truncated", Truncated}),
                         [](const auto& info) { return std::string(info.param.name); });

// A store of ours that someone added to: every value stays, nothing is moved aside.
struct AddedCase {
    // The SQL is run on a store that Prefs has already filled and closed, and the warning is part
    // of the text that opening it must log.
    const char* name;
    const char* sql;
    const char* warning;  // nullptr: nothing to say
};

class PrefsAddedToTest : public PrefsStoreTest, public ::testing::WithParamInterface<AddedCase> {};

TEST_P(PrefsAddedToTest, KeepsEveryValue) {
    {
        Prefs p(path_.string());
        // 383 numbers and one name make the 384 entries counted after the SQL has run, so a single
        // lost value shows.
        for (int i = 0; i < 383; ++i) p.SetInt("key" + std::to_string(i), i);
        p.SetString("Ime", "Mila");
        ASSERT_TRUE(p.Save());
    }
    RawSql(path_, GetParam().sql);
    ASSERT_FALSE(HasFatalFailure());
    warnings_.clear();
    {
        Prefs p(path_.string());
        EXPECT_EQ(p.Entries().size(), 384u);
        EXPECT_EQ(p.GetInt("key382"), 382);
        EXPECT_EQ(p.GetString("Ime"), "Mila");
        // Changes an existing row, which is the kind of write the wiping trigger waits for. If
        // that trigger were still in place, this save would empty the table.
        p.SetInt("key0", 1000);
        ASSERT_TRUE(p.Save());
    }
    EXPECT_FALSE(fs::exists(path_.string() + ".corrupt-1"));
    EXPECT_FALSE(Logged("unusable"));
    if (GetParam().warning) EXPECT_TRUE(Logged(GetParam().warning)) << GetParam().name;
    else EXPECT_TRUE(warnings_.empty()) << warnings_[0];
    Prefs p(path_.string());
    EXPECT_EQ(p.GetInt("key0"), 1000);
    // What was added beside our table is still there; a trigger on it is not.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // Asked through a plain connection, because Prefs shows nothing of the schema. The count
    // covers the whole file and must be 0 in the cases without a trigger as well.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsAddedToTest,
    ::testing::Values(
        AddedCase{"ExtraTable", "CREATE TABLE notes(x TEXT); INSERT INTO notes VALUES('mine');", nullptr},
        AddedCase{"ExtraView", "CREATE VIEW everything AS SELECT * FROM prefs;", nullptr},
        AddedCase{"TriggerOnOurTable",
                  "CREATE TABLE log(x); CREATE TRIGGER t AFTER INSERT ON prefs BEGIN INSERT INTO log VALUES(1); END;",
                  "trigger \"t\" on the preference table; it was dropped"},
        AddedCase{"TriggerThatWouldEmptyIt",
                  "CREATE TRIGGER \"wipe\"\"all\" BEFORE UPDATE ON prefs BEGIN DELETE FROM prefs; END;",
                  "it was dropped"}),
    [](const auto& info) { return std::string(info.param.name); });

// A really damaged store: its readable rows go into the fresh one before it is moved aside.
class PrefsSalvageTest : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

// One damaged page must cost only the rows that depended on it. The test compares three things:
// the rows carried over, the untouched copy of the bad file, and the new file when it is opened
// again.
TEST_P(PrefsSalvageTest, CarriesTheReadableRowsIntoTheNewStore) {
    GetParam().make(path_);
    ASSERT_FALSE(HasFatalFailure());
    const std::string original = ReadFile(path_);
    size_t kept = 0;
    {
        Prefs p(path_.string());
        EXPECT_TRUE(Logged("moved it to " + path_.string() + ".corrupt-1"));
        kept = p.Entries().size();
        // The filled store holds 2000 values; damage in one place loses only some of them.
        EXPECT_GT(kept, 500u);
        // Fewer than 2000 proves that the damage really hit the table; a test in which nothing was
        // lost would say nothing about salvage.
        EXPECT_LT(kept, 2000u);
        for (const auto& e : p.Entries()) ASSERT_EQ(e.stringValue, std::string(100, 'v')) << e.key;
    }
    EXPECT_TRUE(ReadFile(path_.string() + ".corrupt-1") == original);
    // Written to the new file at once, not only held in memory.
    Prefs p(path_.string());
    EXPECT_EQ(p.Entries().size(), kept);
    // A second file set aside would mean that the new store was itself found unusable when it was
    // reopened.
    EXPECT_FALSE(fs::exists(path_.string() + ".corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsSalvageTest,
                         ::testing::Values(CorruptCase{"DamagedPage", DamagedPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// The store and its side files are never reached through a link.
TEST_F(PrefsStoreTest, LinksInPlaceOfTheStoreAreNotFollowed) {
    const fs::path outside = dir_ / "outside";
    fs::create_directories(outside);
    {
        // A dangling link: following it would create the store at its target.
        fs::create_symlink(outside / "planted.db", path_);
        Prefs p(path_.string());
        p.SetInt("coins", 5);
        // The save is refused rather than sent elsewhere, and the link itself is left as found.
        EXPECT_FALSE(p.Save());
        EXPECT_FALSE(fs::exists(outside / "planted.db"));
        EXPECT_TRUE(fs::is_symlink(path_));
    }
    // Removes the link and not its target, so the next block starts with an ordinary new store.
    fs::remove(path_);
    {
        Prefs p(path_.string());
        p.SetInt("coins", 5);
        ASSERT_TRUE(p.Save());
    }
    // A link planted as the store's log is removed, not written through.
    WriteFile(outside / "victim", "keep me");
    // SQLite keeps its write-ahead log beside the database under this name, so a link here would
    // lead the next save's writes to the victim file.
    fs::create_symlink(outside / "victim", path_.string() + "-wal");
    {
        Prefs p(path_.string());
        // The value was in the main file after the earlier close, so dropping the planted log
        // loses nothing.
        EXPECT_EQ(p.GetInt("coins"), 5);
        p.SetInt("coins", 6);
        ASSERT_TRUE(p.Save());
    }
    EXPECT_EQ(ReadFile(outside / "victim"), "keep me");
    EXPECT_EQ(Prefs(path_.string()).GetInt("coins"), 6);
}

TEST_F(PrefsStoreTest, EarlierMovedAsideFilesAreKept) {
    WriteFile(path_, "first bad file");
    { Prefs p(path_.string()); }
    // The first bad file's name is taken by now, so the second must get the next number instead of
    // replacing it.
    WriteFile(path_, "second bad file");
    { Prefs p(path_.string()); }
    EXPECT_EQ(ReadFile(path_.string() + ".corrupt-1"), "first bad file");
    EXPECT_EQ(ReadFile(path_.string() + ".corrupt-2"), "second bad file");
    EXPECT_TRUE(Logged(".corrupt-2"));
}

TEST_F(PrefsStoreTest, MalformedRowsReadAsAbsentAndTheRestLoads) {
    {
        Prefs p(path_.string());
        p.SetInt("good", 5);
        ASSERT_TRUE(p.Save());
    }
    // Each row has a type code that does not go with its value, or no known code. 4294967296 is 2
    // to the power 32 and would turn into 0 if it were simply cut to 32 bits, so the range has to
    // be checked before narrowing.
    RawSql(path_, "INSERT INTO prefs VALUES('text-as-int', 0, 'abc');"
                  "INSERT INTO prefs VALUES('too-big', 0, 4294967296);"
                  "INSERT INTO prefs VALUES('float-bits', 1, -5);"
                  "INSERT INTO prefs VALUES('unknown-type', 7, 1);"
                  "INSERT INTO prefs VALUES('real-as-string', 2, 1.5);");
    Prefs p(path_.string());
    EXPECT_EQ(p.GetInt("good"), 5);
    EXPECT_EQ(p.Entries().size(), 1u);
    // The bad rows are counted into one warning, and the file stays in place: a wrong row is not
    // treated as a damaged store.
    EXPECT_TRUE(Logged("5 malformed entries"));
    EXPECT_FALSE(fs::exists(path_.string() + ".corrupt-1"));
}

TEST_F(PrefsStoreTest, UnreachableFileIsMergedOnceItCanBeOpened) {
    const fs::path sub = dir_ / "data";
    const fs::path hidden = dir_ / "data-away";
    fs::create_directory(sub);
    const fs::path file = sub / "prefs.db";
    {
        Prefs p(file.string());
        p.SetInt("kept", 1);
        p.SetInt("overwritten", 1);
        p.SetInt("deleted", 1);
        ASSERT_TRUE(p.Save());
    }
    // With its folder gone the file can neither be opened nor created anew, so the store has to
    // start from memory alone.
    fs::rename(sub, hidden);
    Prefs p(file.string());
    EXPECT_TRUE(Logged("cannot open"));
    // These edits are made without knowing what the file holds. They must be remembered as
    // changes, so that a later save can apply them over the old rows.
    p.SetInt("overwritten", 2);
    p.DeleteKey("deleted");
    p.SetInt("new", 3);
    EXPECT_FALSE(p.Save());
    // A failed save keeps its changes pending, which is what lets the next one deliver them.
    EXPECT_TRUE(p.HasPendingChanges());

    fs::rename(hidden, sub);
    ASSERT_TRUE(p.Save());
    // This key was not touched while the file was away. It is readable now because the save also
    // took in the rows it found there.
    EXPECT_EQ(p.GetInt("kept"), 1);
    Prefs reopened(file.string());
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_EQ(reopened.GetInt("overwritten"), 2);
    // The delete was made when the store could not see the key, and it still has to remove the row
    // from the file.
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_EQ(reopened.GetInt("new"), 3);
}

// Makes a file or folder unwritable, even for root (who ignores modes) where
// the file system has the immutable flag; undone on destruction.
class Unwritable {
public:
    // Takes the write bits away first and then asks whether that was enough. If writing is still
    // allowed, as it is for root, the immutable flag is tried. ok() stays false when neither
    // works, and the test should then be skipped.
    explicit Unwritable(fs::path p) : path_(std::move(p)) {
        struct stat st {};
        if (::stat(path_.c_str(), &st) != 0) return;
        mode_ = st.st_mode & 07777;
        ::chmod(path_.c_str(), mode_ & ~mode_t(0222));
        if (::access(path_.c_str(), W_OK) != 0) {
            ok_ = true;
            return;
        }
        // Opened for reading, which works for a folder as well as a file and is enough to reach
        // the flags.
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // The flag is added to those read from the file, so others that were set stay as they
            // were.
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ok_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
    }
    ~Unwritable() { Undo(); }
    // The immutable flag has to go first, because the mode of an immutable file cannot be changed.
    // Clearing the two fields makes a second call do nothing, so the destructor may follow an
    // explicit Undo.
    void Undo() {
        if (immutable_) {
            const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
            immutable_ = false;
        }
        if (mode_) ::chmod(path_.c_str(), mode_);
        mode_ = 0;
    }
    bool ok() const { return ok_; }

private:
    fs::path path_;
    mode_t mode_ = 0;
    bool ok_ = false;
    bool immutable_ = false;
};

TEST_F(PrefsStoreTest, AStoreThatCannotBeWrittenIsShownWithOneWarning) {
    const fs::path sub = dir_ / "data";
    fs::create_directory(sub);
    const fs::path file = sub / "prefs.db";
    {
        Prefs p(file.string());
        p.SetInt("coinsCount", 1234);
        p.SetString("language", "Srpski");
        ASSERT_TRUE(p.Save());
    }
    const std::string before = ReadFile(file);
    {
        // The folder is locked too, since SQLite needs to create its side files beside the store.
        // Both are restored on leaving the block, even by the skip below, so that the teardown can
        // delete them.
        Unwritable lockedFile(file), lockedFolder(sub);
        if (!lockedFile.ok() || !lockedFolder.ok()) GTEST_SKIP() << "this file system cannot make a file unwritable";
        warnings_.clear();
        Prefs p(file.string());
        EXPECT_TRUE(p.ReadOnly());
        EXPECT_EQ(p.GetInt("coinsCount"), 1234) << "the player's data shows";
        EXPECT_EQ(p.GetString("language"), "Srpski");
        p.SetInt("coinsCount", 1300);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(p.Save());
        // Counted over the opening and the three failed saves together; a game that saves often
        // would otherwise fill its log.
        EXPECT_EQ(warnings_.size(), 1u) << "one warning, not one a save";
        EXPECT_TRUE(Logged("cannot be written"));
        // The file has not changed by a byte, while the store in memory already answers with the
        // new 1300.
        EXPECT_EQ(ReadFile(file), before);
        EXPECT_EQ(p.GetInt("coinsCount"), 1300);

        // Once it can be written again the change lands, and nothing else is lost.
        lockedFolder.Undo();
        lockedFile.Undo();
        // The same object recovers: Save tries the file again each time here, so the game need not
        // reopen its store.
        ASSERT_TRUE(p.Save());
        EXPECT_FALSE(p.ReadOnly());
    }
    Prefs reopened(file.string());
    EXPECT_EQ(reopened.GetInt("coinsCount"), 1300);
    EXPECT_EQ(reopened.GetString("language"), "Srpski");
}

TEST_F(PrefsStoreTest, AStoreLockedByAnotherGameIsShownWithOneWarning) {
    {
        Prefs p(path_.string());
        p.SetInt("coinsCount", 1234);
        ASSERT_TRUE(p.Save());
    }
    // Another process holding the store for itself, as a second copy of the game might.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // A second connection plays the other process. In exclusive locking mode it keeps its lock on
    // the file, so opening the store normally would be refused.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM prefs;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        warnings_.clear();
        Prefs p(path_.string());
        EXPECT_TRUE(p.ReadOnly());
        EXPECT_EQ(p.GetInt("coinsCount"), 1234) << "the player's data shows";
        EXPECT_EQ(warnings_.size(), 1u);
        EXPECT_TRUE(Logged("cannot be written"));
        p.SetInt("coinsCount", 1300);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        // COMMIT alone does not free the file in exclusive locking mode; closing the connection
        // does, and only then can the save below get through.
        sqlite3_close(other);
        ASSERT_TRUE(p.Save()) << "written once the other lets go";
    }
    Prefs reopened(path_.string());
    EXPECT_EQ(reopened.GetInt("coinsCount"), 1300);
}

TEST_F(PrefsStoreTest, PlayerPrefsForwardsToTheCurrentStore) {
    Prefs p;
    // Registers a store that this test still owns; the static PlayerPrefs calls then act on it, so
    // each result can be checked from both sides.
    Prefs::SetCurrent(&p);
    engine::PlayerPrefs::SetInt("i", 4);
    engine::PlayerPrefs::SetFloat("f", 1.25f);
    engine::PlayerPrefs::SetString("s", "x");
    EXPECT_EQ(p.GetInt("i"), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("i"), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("f"), 1.25f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("s"), "x");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("s"));
    engine::PlayerPrefs::DeleteKey("s");
    EXPECT_FALSE(p.HasKey("s"));
    engine::PlayerPrefs::DeleteAll();
    EXPECT_TRUE(p.Entries().empty());
    EXPECT_TRUE(engine::PlayerPrefs::Save());
}

TEST_F(PrefsStoreTest, PlayerPrefsWithoutAStoreGivesDefaultsAndWarnsOnce) {
    Prefs::SetCurrent(nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("i", 9), 9);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("f", 2.0f), 2.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("s", "d"), "d");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("i"));
    engine::PlayerPrefs::SetInt("i", 1);
    engine::PlayerPrefs::SetString("s", "x");
    engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(engine::PlayerPrefs::Save());
    // Eight calls have been made without a store by now, reads and writes alike, and they share
    // one warning.
    EXPECT_EQ(warnings_.size(), 1u);
    // The SetInt above was dropped and not kept for later, so the default comes back again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("i", 9), 9);
}

TEST_F(PrefsStoreTest, CurrentFollowsMovesAndClearsOnDestruction) {
    auto first = std::make_unique<Prefs>();
    Prefs::SetCurrent(first.get());
    first->SetInt("a", 1);
    // Current was pointing at the object moved from. The move has to point it at the new one, or
    // PlayerPrefs would go on using an emptied store.
    Prefs moved(std::move(*first));
    EXPECT_EQ(Prefs::Current(), &moved);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("a"), 1);
    {
        Prefs temp;
        Prefs::SetCurrent(&temp);
    }
    // A store that is destroyed while current leaves none, even though moved is still alive: the
    // one before it is not brought back.
    EXPECT_EQ(Prefs::Current(), nullptr);
}

}  // namespace
