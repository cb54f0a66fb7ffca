/*
 * Moves bytes between memory and disk through file descriptors and reports failure by return
 * value. Replacing a file goes temporary file, full write, sync, rename, folder sync, so a reader
 * finds the old content or the new, not a mixture. The sweep for leftovers recognises the exact
 * name pattern the replacing writer uses, so the two must change together. Appending works in
 * place and has no such all-or-nothing step.
 */
#include "engine/FileAccess.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/Log.hpp"
#include "engine/RegularFile.hpp"

namespace engine {

namespace {
// A write may take only part of the bytes, so the view shrinks by what was accepted: of 10 bytes
// with 4 taken, 6 go into the next round. False can therefore follow a partial write.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// A rename changes the folder's entry, which is sure to survive a power loss only once the folder
// is synced. Failure is ignored because the new file is already in place by then.
void SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}
}  // namespace

std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::size_t maxBytes, std::string_view who,
                                        bool* refused) {
    if (refused) *refused = false;
    // A link in the file's place is refused too: what it points at is no file of the game's.
    RegularFile f = RegularFile::Open(file, false);
    std::string bytes;
    if (f.ok() && f.ReadAll(bytes, maxBytes)) return bytes;
    if (f.error() == RegularFile::Error::Missing) return std::nullopt;
    if (refused) *refused = true;
    Log::Warning(who, ": ", file.filename().string(), " ", f.Describe(), " (at most ", maxBytes,
                 " bytes are read); it is not used");
    return std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::string pattern = file.string() + ".tmp-XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    // mkostemp creates the name with O_EXCL at mode 0600: an existing name, link or
    // not, is never opened.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The close stands first in the expression so that the descriptor is released even after a
    // failed write; its own error counts as a failed write too.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.data(), file.c_str()) != 0) {
        ::unlink(temp.data());
        return false;
    }
    SyncFolderOf(file);
    return true;
}

int RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    const auto isLeftover = [](const std::string& name) {
        const std::size_t mark = name.rfind(".tmp-");
        // The mark is 5 characters and the suffix 6: "save.tmp-a1B2c3" has its mark at 4 and a
        // size of 15, so it matches. A mark at 0 would leave no target name before it.
        if (mark == std::string::npos || mark == 0 || name.size() != mark + 5 + 6) return false;
        for (std::size_t i = mark + 5; i < name.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
        return true;
    };
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        const auto type = it->symlink_status(typeEc).type();
        if (!isLeftover(it->path().filename().string()) ||
            (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::symlink))
            continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0) Log::Info("data folder: removed ", removed, " temporary files left by interrupted writes in ", folder.string());
    return removed;
}

bool AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
    int fd = -1;
    // O_NONBLOCK keeps the open from hanging on a pipe that nobody reads, and O_NOFOLLOW makes it
    // fail on a link.
    do fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st {};
    // Checked on the open descriptor, so the file examined is the one written to, even if the name
    // is changed meanwhile.
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
    const bool ok = plain && WriteAll(fd, bytes);
    return ::close(fd) == 0 && ok;
}

}  // namespace engine
