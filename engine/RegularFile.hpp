#pragma once
// A file opened for reading only when it is a plain file: the open never blocks
// (a FIFO or a device in a file's place is refused, not waited on), and every read
// is bounded by what the caller says the file may hold.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class RegularFile {
public:
    enum class Error { None, Missing, NotRegular, TooLarge, Unreadable };
    // followLinks false refuses a link in the file's own place (its folder may still
    // be reached through one).
    static RegularFile Open(const std::filesystem::path& file, bool followLinks = true);

    RegularFile() = default;
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    bool ok() const { return fd_ >= 0; }
    Error error() const { return error_; }
    // "is missing", "is not a regular file", ... for a log line after the file's name.
    std::string Describe() const;
    std::uint64_t size() const { return size_; }
    // How many names the file has: a share copies only a file with one.
    std::uint64_t links() const { return links_; }

    // Up to `count` bytes from where the last read stopped; fewer only at the end.
    bool Read(std::string& out, std::size_t count);
    // The whole file when it holds at most maxBytes (read to its end, so a file that
    // grows meanwhile is caught too); TooLarge otherwise.
    bool ReadAll(std::string& out, std::size_t maxBytes);

private:
    int fd_ = -1;
    Error error_ = Error::Missing;
    int errno_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t links_ = 0;
};

}  // namespace engine
