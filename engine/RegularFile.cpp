/*
 * Opens a path read-only, checks that what was opened is a plain file, and reads it within a byte
 * limit set by the caller. Open hands back an object even on failure: fd_ is then -1 and error_
 * and errno_ say why. Read and ReadAll go on from the same file position, so ReadAll after a Read
 * gives only the remainder. The object owns the descriptor, a move hands it over, and the
 * destructor closes it.
 */
#include "engine/RegularFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

RegularFile RegularFile::Open(const std::filesystem::path& file, bool followLinks) {
    RegularFile f;
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW);
    int fd = -1;
    do fd = ::open(file.c_str(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        f.errno_ = errno;
        // With O_NOFOLLOW a link in the last place gives ELOOP, so that code counts as NotRegular.
        f.error_ = errno == ENOENT ? Error::Missing : errno == ELOOP ? Error::NotRegular : Error::Unreadable;
        return f;
    }
    struct stat st {};
    // Asked of the descriptor, not the path, so the file checked is the very one read later.
    if (::fstat(fd, &st) != 0) {
        // Kept before close, which may set errno itself.
        f.errno_ = errno;
        f.error_ = Error::Unreadable;
        ::close(fd);
        return f;
    }
    if (!S_ISREG(st.st_mode)) {
        f.error_ = Error::NotRegular;
        ::close(fd);
        return f;
    }
    // A plain file never blocks; reads go back to the ordinary kind.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    f.fd_ = fd;
    f.error_ = Error::None;
    f.size_ = std::uint64_t(st.st_size);
    f.links_ = std::uint64_t(st.st_nlink);
    return f;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      error_(other.error_),
      errno_(other.errno_),
      size_(other.size_),
      links_(other.links_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        // The own descriptor is closed first; -1 left in the other keeps its destructor from
        // closing this one.
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        errno_ = other.errno_;
        size_ = other.size_;
        links_ = other.links_;
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::string RegularFile::Describe() const {
    switch (error_) {
        case Error::None: return "is readable";
        case Error::Missing: return "is missing";
        case Error::NotRegular: return "is not a regular file (a link, a pipe or a device is never read)";
        case Error::TooLarge: return "is larger than the game ever writes it";
        case Error::Unreadable: break;
    }
    return std::string("cannot be read: ") + (errno_ ? std::strerror(errno_) : "read error");
}

bool RegularFile::Read(std::string& out, std::size_t count) {
    out.clear();
    if (fd_ < 0) return false;
    out.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd_, out.data() + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            errno_ = errno;
            error_ = Error::Unreadable;
            out.clear();
            return false;
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    // Cuts the buffer to what came: at the end of the file that is an empty string and still true.
    out.resize(got);
    return true;
}

bool RegularFile::ReadAll(std::string& out, std::size_t maxBytes) {
    out.clear();
    if (fd_ < 0) return false;
    if (size_ > maxBytes) {
        error_ = Error::TooLarge;
        return false;
    }
    // Read past the size it had when opened, so a file that grew meanwhile is
    // still held to the bound; one byte over it is enough to tell.
    std::size_t want = std::size_t(size_) + 1;
    std::string chunk;
    while (out.size() <= maxBytes) {
        // With size and limit both 100, the first pass asks for 101 and gets 100, the next asks
        // for 1 and gets none: the file is whole. Had it grown, that one byte would make 101 and
        // end the loop as TooLarge.
        if (!Read(chunk, std::min(want, maxBytes + 1 - out.size()))) {
            out.clear();
            return false;
        }
        if (chunk.empty()) return true;
        out += chunk;
        want = 64 * 1024;
    }
    out.clear();
    error_ = Error::TooLarge;
    return false;
}

}  // namespace engine
