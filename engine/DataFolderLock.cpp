/*
 * Opens a lock file in the given folder and puts a non-blocking exclusive flock on it; the open
 * descriptor is the lock, so the object owning it keeps the folder. A default or moved-from object
 * owns none and reads Failed.
 */
#include "engine/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

DataFolderLock DataFolderLock::Acquire(const std::filesystem::path& dataDir) {
    DataFolderLock lock;
    const std::filesystem::path file = dataDir / kFileName;
    // Closed on exec, so a script's restart (the same process started again) takes it anew.
    int fd = -1;
    // O_NOFOLLOW fails the open if a symlink has this name.
    do fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return lock;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return lock;
    }
    int rc = 0;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // errno is read before close, which may overwrite it.
        lock.state_ = errno == EWOULDBLOCK ? State::Taken : State::Failed;
        ::close(fd);
        return lock;
    }
    lock.fd_ = fd;
    lock.state_ = State::Held;
    return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::Failed)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // Lets go of the lock held so far; overwriting fd_ alone would keep it until exit.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Failed);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
