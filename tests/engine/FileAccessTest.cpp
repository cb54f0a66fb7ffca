/*
 * Plants links, pipes, folders, oversized files and loose permissions where the game keeps its own
 * files, then checks that reads, writes, appends, folder creation and PNG loading refuse or
 * replace them. The fixture gives each test a fresh data_ and outside_, and its log sink collects
 * warnings in warnings_; the loops that expect exactly one warning clear that list just before the
 * call they judge. Where a link leads to outside_/victim, the text "keep me" is the proof that
 * nothing was written through it. Some checks depend on the user running them, so the two
 * ownership tests skip themselves for the wrong one.
 */
#include "engine/FileAccess.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/DataFolder.hpp"
#include "engine/Log.hpp"
#include "tests/engine/HostileFolderFixture.hpp"
#include "tests/engine/FileMode.hpp"
#include "engine/Texture2D.hpp"

namespace {

namespace fs = std::filesystem;

using filetest::Mode;

class HostileFolder : public hostile::FolderFixture {};
using hostile::Slurp;

// What can stand where the game expects one of its files.
struct Planted {
    // Serves as both file name and trace label, so it must be unique in the list: a second entry
    // of the same name would find its path taken.
    const char* name;
    // The path must still be free when this runs, since mkfifo and create_symlink fail on an
    // existing name. Returning void is what allows ASSERT_EQ inside.
    std::function<void(const fs::path& at, const fs::path& outside)> make;
};

const std::vector<Planted>& Hostile() {
    // Oversized holds 70 * 1024 = 71680 bytes, 6144 over the 65536 the read test allows. /dev/zero
    // never ends and reports no useful size, so a check of the size alone would not stop it. The
    // victim file is 7 bytes long, so its link cannot be refused for size.
    static const std::vector<Planted> kinds = {
        {"Fifo", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"LinkToDevZero", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); }},
        {"Folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        {"Oversized", [](const fs::path& at, const fs::path&) { std::ofstream(at) << std::string(70 * 1024, 'x'); }},
        {"LinkToAFileOutside",
         [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "victim", at); }},
    };
    return kinds;
}

TEST_F(HostileFolder, ReadsRefuseWhatIsNotABoundedRegularFileWithOneWarning) {
    for (const Planted& kind : Hostile()) {
        SCOPED_TRACE(kind.name);
        const fs::path file = data_ / (std::string(kind.name) + ".txt");
        kind.make(file, outside_);
        warnings_.clear();
        // Starts as the opposite of the expected answer, so a call that never sets the flag fails
        // the check below.
        bool refused = false;
        EXPECT_FALSE(engine::ReadDataFile(file, 64 * 1024, "test", &refused).has_value());
        EXPECT_TRUE(refused);
        // Must be an ASSERT: the next line indexes the first warning and would read past an empty
        // list.
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(file.filename().string()), std::string::npos) << warnings_[0];
    }
}

// A missing file and a refused one both come back without a value; the flag and the log are what
// tell them apart.
TEST_F(HostileFolder, ReadsTakeMissingFilesQuietlyAndPlainFilesWhole) {
    bool refused = true;
    EXPECT_FALSE(engine::ReadDataFile(data_ / "none.txt", 16, "test", &refused).has_value());
    EXPECT_FALSE(refused);
    std::ofstream(data_ / "exact.txt") << std::string(16, 'a');
    // The bound is inclusive: 16 bytes under a limit of 16 come back whole.
    EXPECT_EQ(engine::ReadDataFile(data_ / "exact.txt", 16, "test"), std::string(16, 'a'));
    std::ofstream(data_ / "empty.txt");
    // An empty file yields a value holding an empty string. A result without a value would not
    // compare equal to "".
    EXPECT_EQ(engine::ReadDataFile(data_ / "empty.txt", 16, "test"), "");
    EXPECT_TRUE(warnings_.empty());
    // One byte over the bound is too many.
    std::ofstream(data_ / "over.txt") << std::string(17, 'a');
    EXPECT_FALSE(engine::ReadDataFile(data_ / "over.txt", 16, "test").has_value());
}

TEST_F(HostileFolder, AtomicWritesNeverGoThroughAPlantedName) {
    const fs::path file = data_ / "reminders.xml";
    // The fixed temporary name of old, and the target itself, as links to a file outside.
    fs::create_symlink(outside_ / "victim", data_ / "reminders.xml.tmp");
    fs::create_symlink(outside_ / "victim", file);
    ASSERT_TRUE(engine::WriteFileAtomically(file, "<reminders/>"));
    EXPECT_EQ(Slurp(outside_ / "victim"), "keep me");
    // is_symlink looks at the name itself, so this shows that the link was replaced by a real file
    // rather than followed.
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Slurp(file), "<reminders/>");
    EXPECT_EQ(Mode(file), 0600u);
    // No temporary file is left beside it.
    int others = 0;
    // Adds one for each entry that is neither the target nor the .tmp link planted above, which
    // the write has no duty to remove.
    for (const auto& e : fs::directory_iterator(data_)) others += e.path() != file && e.path() != data_ / "reminders.xml.tmp";
    EXPECT_EQ(others, 0);
    // A FIFO in the target's place is replaced, not opened.
    ASSERT_EQ(::mkfifo((data_ / "consent.txt").c_str(), 0600), 0);
    ASSERT_TRUE(engine::WriteFileAtomically(data_ / "consent.txt", "personalised\n"));
    // Slurp opens the path for reading, so it too would block if the pipe were still there.
    EXPECT_EQ(Slurp(data_ / "consent.txt"), "personalised\n");
}

// Three go: the two files ending in .tmp- plus six letters or digits, and the link named the same
// way. In the names that stay, abc is too short, abcdefg too long, and ab$def has a character
// outside the set.
TEST_F(HostileFolder, LeftoverTemporariesGoAndNothingElse) {
    for (const char* name : {"reminders.xml.tmp-a1B2c3", "Autosave.save.tmp-ZZZZZZ", "keep.tmp-abc", "keep.tmp-abcdefg",
                             "keep.tmp-ab$def", "reminders.xml", "notes.txt"})
        std::ofstream(data_ / name) << "x";
    // Removing this must delete the link alone, which the last check on the victim proves.
    fs::create_symlink(outside_ / "victim", data_ / "consent.txt.tmp-q1w2e3");
    // The name fits the pattern, but a folder is never a leftover of a file write, so it has to
    // stay.
    fs::create_directory(data_ / "folder.tmp-abcdef");
    EXPECT_EQ(engine::RemoveLeftoverTemporaries(data_), 3);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(data_)) left.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder.tmp-abcdef", "keep.tmp-ab$def", "keep.tmp-abc", "keep.tmp-abcdefg",
                                              "notes.txt", "reminders.xml"}));
    EXPECT_EQ(Slurp(outside_ / "victim"), "keep me");
}

TEST_F(HostileFolder, AppendsRefuseLinksPipesAndSharedFiles) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // The dangling link matters because an ordinary creating open would follow it and make the
    // file outside. The hard link looks like a plain regular file; its link count of 2 is what
    // gives it away.
    const std::vector<Case> cases = {
        {"link to a file outside", [&](const fs::path& at) { fs::create_symlink(outside_ / "victim", at); }},
        {"dangling link", [&](const fs::path& at) { fs::create_symlink(outside_ / "made-there", at); }},
        {"hard link to a file outside", [&](const fs::path& at) { fs::create_hard_link(outside_ / "victim", at); }},
        {"fifo", [&](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"link to /dev/null", [&](const fs::path& at) { fs::create_symlink("/dev/null", at); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = data_ / ("analytics" + std::to_string(++n) + ".jsonl");
        c.make(file);
        EXPECT_FALSE(engine::AppendToFile(file, "{\"event\":\"x\"}\n"));
    }
    EXPECT_EQ(Slurp(outside_ / "victim"), "keep me");
    EXPECT_FALSE(fs::exists(outside_ / "made-there"));
    // The plain case appends, creating the file for the user alone.
    const fs::path plain = data_ / "analytics.jsonl";
    ASSERT_TRUE(engine::AppendToFile(plain, "a\n"));
    // The second append meets an existing file, so the refusals above must not extend to a regular
    // file with a single name.
    ASSERT_TRUE(engine::AppendToFile(plain, "b\n"));
    EXPECT_EQ(Slurp(plain), "a\nb\n");
    EXPECT_EQ(Mode(plain), 0600u);
}

TEST_F(HostileFolder, FoldersOthersCanWriteAreMadePrivateAndSubfoldersOthersCanReadToo) {
    // chmod sets the bits exactly, whereas the mode of a newly made folder is cut down by the
    // umask.
    ASSERT_EQ(::chmod(data_.c_str(), 0777), 0);
    std::error_code ec;
    ASSERT_TRUE(engine::CreatePrivateFolder(data_, ec)) << ec.message();
    EXPECT_EQ(Mode(data_), 0700u);
    fs::create_directory(data_ / "cloud");
    ASSERT_EQ(::chmod((data_ / "cloud").c_str(), 0775), 0);
    ASSERT_TRUE(engine::CreatePrivateSubfolder(data_ / "cloud", ec)) << ec.message();
    EXPECT_EQ(Mode(data_ / "cloud"), 0700u);
    ASSERT_TRUE(engine::CreatePrivateSubfolder(data_ / "outbox", ec)) << ec.message();
    EXPECT_EQ(Mode(data_ / "outbox"), 0700u);
    // A subfolder others may only read or enter is the user's alone as well; the data
    // folder itself, chosen by its owner, is left readable.
    ASSERT_EQ(::chmod(data_.c_str(), 0755), 0);
    // The folder stays from one round to the next: create_directory accepts an existing one, and
    // chmod loosens it again. 0701 lets others only enter and 0704 only list, so either bit alone
    // must be enough. The trace prints decimal, so 0755 shows as 493.
    for (mode_t loose : {0755, 0750, 0701, 0704}) {
        SCOPED_TRACE(loose);
        fs::create_directory(data_ / "photos");
        ASSERT_EQ(::chmod((data_ / "photos").c_str(), loose), 0);
        ASSERT_TRUE(engine::CreatePrivateSubfolder(data_ / "photos", ec)) << ec.message();
        EXPECT_EQ(Mode(data_ / "photos"), 0700u);
        EXPECT_TRUE(Logged("could be read by other users"));
    }
    ASSERT_TRUE(engine::CreatePrivateSubfolder(data_ / "Vellop", ec)) << ec.message();
    EXPECT_EQ(Mode(data_ / "Vellop"), 0700u);
    EXPECT_EQ(Mode(data_), 0755u);
}

TEST_F(HostileFolder, ASubfolderThatIsALinkIsRefused) {
    // Gives the target a known mode, so that tightening it through the link would show below.
    ASSERT_EQ(::chmod(outside_.c_str(), 0755), 0);
    fs::create_symlink(outside_, data_ / "outbox");
    std::error_code ec;
    EXPECT_FALSE(engine::CreatePrivateSubfolder(data_ / "outbox", ec));
    EXPECT_TRUE(ec);
    EXPECT_EQ(Mode(outside_), 0755u) << "the folder the link points to is not ours to tighten";
    std::ofstream(data_ / "cloud") << "a file";
    EXPECT_FALSE(engine::CreatePrivateSubfolder(data_ / "cloud", ec));
    EXPECT_TRUE(ec);
    // Reads the error left in ec by the refused call just above, so no other call may come between
    // them.
    EXPECT_NE(engine::FolderProblem(data_ / "cloud", ec).find("cannot be used"), std::string::npos);
}

TEST_F(HostileFolder, AnotherUsersSubfolderIsRefusedAndLeftAsItIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another user";
    fs::create_directory(data_ / "cloud");
    ASSERT_EQ(::chmod((data_ / "cloud").c_str(), 0755), 0);
    // The new owner differs from the superuser's id 0. A chmod by the superuser would still
    // succeed, so the refusal has to come from comparing owners.
    ASSERT_EQ(::chown((data_ / "cloud").c_str(), 65534, 65534), 0);
    std::error_code ec;
    EXPECT_FALSE(engine::CreatePrivateSubfolder(data_ / "cloud", ec));
    EXPECT_EQ(ec, std::errc::permission_denied);
    EXPECT_EQ(Mode(data_ / "cloud"), 0755u);
}

TEST_F(HostileFolder, AFolderThatCannotBeTightenedIsRefusedClearly) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may change any folder";
    // A folder owned by someone else cannot be changed by us: /tmp is the everyday one.
    struct stat st {};
    // stat follows links, so where /tmp is itself a link this gives the owner of the real folder.
    ASSERT_EQ(::stat("/tmp", &st), 0);
    if (st.st_uid == ::geteuid()) GTEST_SKIP() << "/tmp belongs to this user here";
    std::error_code ec;
    EXPECT_FALSE(engine::CreatePrivateFolder("/tmp", ec));
    EXPECT_NE(engine::FolderProblem("/tmp", ec).find("cannot be made private"), std::string::npos)
        << engine::FolderProblem("/tmp", ec);
}

}  // namespace

namespace {

// The first bytes of a PNG: signature and IHDR of the given size (8-bit RGBA).
std::string PngHead(std::uint32_t w, std::uint32_t h) {
    // The length is given because the literal contains zero bytes that would otherwise end it: 8
    // for the signature, 4 for the chunk length, 4 for the type.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the highest byte first: 8192 is 0x2000 and becomes 00 00 20 00.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
    return s + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

TEST_F(HostileFolder, APhotoIsJudgedByItsFirstBytesBeforeItIsRead) {
    const engine::Texture2D picture(8, 6, std::vector<std::uint8_t>(8 * 6 * 4, 90));
    ASSERT_TRUE(picture.WritePng((data_ / "Photo01.png").string()));
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* warning;  // nullptr: the photo loads
    };
    // Each bad file isolates one ground for refusal. The 1 GB file has a modest 64x64 header, so
    // only its length counts against it. The 8192x8192 one is 33 + 4096 = 4129 bytes but claims
    // 67108864 pixels. The 9000x1 one has few pixels, so the side itself must be limited.
    const std::vector<Case> cases = {
        {"a photo the game took", [](const fs::path&) {}, nullptr},
        {"a link to a 1 GB file",
         [&](const fs::path& at) {
             const fs::path big = outside_ / "big.png";
             std::ofstream(big) << PngHead(64, 64);
             fs::resize_file(big, 1ull << 30);  // sparse: nothing is written
             fs::create_symlink(big, at);
         },
         "bytes"},
        {"a small file that claims 8192x8192",
         [](const fs::path& at) { std::ofstream(at, std::ios::binary) << PngHead(8192, 8192) << std::string(4096, '\0'); },
         "pixels"},
        {"a side too long", [](const fs::path& at) { std::ofstream(at, std::ios::binary) << PngHead(9000, 1); }, "pixels"},
        {"a text file", [](const fs::path& at) { std::ofstream(at) << "not a picture at all, only words"; }, "not a PNG"},
        {"a fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, "not a regular file"},
    };
    int n = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The good case reuses the picture written above; the six others get Photo02.png to
        // Photo07.png, so no case meets another's file.
        const fs::path file = c.warning ? data_ / ("Photo0" + std::to_string(++n) + ".png") : data_ / "Photo01.png";
        c.make(file);
        warnings_.clear();
        const auto loaded = engine::Texture2D::LoadPng(file.string());
        if (!c.warning) {
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(loaded->width(), 8);
            EXPECT_EQ(loaded->height(), 6);
            continue;
        }
        EXPECT_EQ(loaded, nullptr);
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(c.warning), std::string::npos) << warnings_[0];
    }
}

TEST_F(HostileFolder, APhotoWrittenOverAPlantedLinkLeavesItsTargetAlone) {
    fs::create_symlink(outside_ / "victim", data_ / "Photo01.png.tmp");
    fs::create_symlink(outside_ / "victim", data_ / "Photo01.png");
    const engine::Texture2D picture(2, 2, std::vector<std::uint8_t>(16, 1));
    ASSERT_TRUE(picture.WritePng((data_ / "Photo01.png").string()));
    EXPECT_EQ(Slurp(outside_ / "victim"), "keep me");
    // The victim's text is no PNG, so loading succeeds only if the name now holds the written
    // picture.
    EXPECT_NE(engine::Texture2D::LoadPng((data_ / "Photo01.png").string()), nullptr);
}

}  // namespace
