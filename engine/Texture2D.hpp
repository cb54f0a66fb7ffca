#pragma once
// A picture held in memory as RGBA rows, top row first: read from a PNG file, made
// by the game, or written back as a PNG. A sprite shows one in place of its art.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
    // The largest side a file may have; bigger files are refused rather than read.
    static constexpr int kMaxSide = 8192;
    // And the most pixels (64 MB once decoded) and bytes a file may have, so a small
    // file that claims a huge picture is refused before anything is decoded.
    static constexpr std::int64_t kMaxPixels = 4096LL * 4096;
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});

    // Null, with a log line, when the file is missing, not a PNG or too large.
    static std::shared_ptr<const Texture2D> LoadPng(const std::string& file);
    // The file's bytes when its first bytes are a PNG header within the bounds above
    // and it is a regular file of at most kMaxFileBytes; nothing (with a log line)
    // otherwise. followLinks false also refuses a link or a file with other names.
    static std::optional<std::string> ReadPngFile(const std::string& file, bool followLinks = true);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    // The file it came from, for logs and tests.
    const std::string& name() const { return name_; }
    // Unique for the process: a backend keeps its own copy of the pixels by this.
    std::uint64_t id() const { return id_; }

    // Rows first..first+count-1, every column; null when they are not all inside.
    std::shared_ptr<Texture2D> Rows(int first, int count) const;
    // Through a temporary file in the same folder, renamed over `file` once written and synced.
    bool WritePng(const std::string& file) const;

private:
    int width_, height_;
    std::vector<std::uint8_t> rgba_;
    std::string name_;
    std::uint64_t id_;
};

using TexturePtr = std::shared_ptr<const Texture2D>;

}  // namespace engine
