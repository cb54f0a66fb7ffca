#pragma once
// One running game per data folder: two copies writing the same store, saves and
// reminders would lose each other's changes. The lock is held by an open lock file
// for as long as this object lives, and goes with the process however it ends.
#include <filesystem>

namespace engine {

class DataFolderLock {
public:
    enum class State { Held, Taken, Failed };
    // Takes the folder's lock without waiting; Taken when another game holds it.
    static DataFolderLock Acquire(const std::filesystem::path& dataDir);

    DataFolderLock() = default;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    State state() const { return state_; }
    static constexpr const char* kFileName = "instance.lock";

private:
    int fd_ = -1;
    State state_ = State::Failed;
};

}  // namespace engine
