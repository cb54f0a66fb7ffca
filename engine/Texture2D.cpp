/*
 * Moves pictures between PNG files and RGBA memory. Loading goes in stages: ReadPngFile checks the
 * header and the size limits before it reads the rest, then LoadPng lets the decoder confirm the
 * dimensions and unpack the pixels. Each picture gets its own id when it is constructed, including
 * one cut from another by Rows. Failures are reported by a null, empty or false result, not by an
 * exception of this code's own.
 */
#include "engine/Texture2D.hpp"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "engine/RegularFile.hpp"

namespace engine {

namespace {
// Counting starts at 1, so 0 is not handed out as an id; the atomic counter lets pictures be made
// on several threads at once.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Callback for the PNG encoder in WritePng; the context is the string that collects the encoded
// bytes.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), std::size_t(size));
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), rgba_(std::move(rgba)), name_(std::move(name)), id_(NextId()) {
    // A buffer of the wrong length becomes an empty 0x0 picture, so width * height * 4 matches the
    // byte count in every constructed object. The signs are tested first because a negative side
    // would turn into a huge unsigned number.
    if (width_ < 0 || height_ < 0 || rgba_.size() != std::size_t(width_) * std::size_t(height_) * 4) {
        Log::Warning("texture ", name_, ": ", rgba_.size(), " bytes do not make ", width_, "x", height_, " pixels");
        width_ = height_ = 0;
        rgba_.clear();
    }
}

std::optional<std::string> Texture2D::ReadPngFile(const std::string& file, bool followLinks) {
    RegularFile f = RegularFile::Open(file, followLinks);
    if (!f.ok() || (!followLinks && f.links() != 1)) {
        Log::Warning("texture: ", file, " ", f.ok() ? "has other names; it is not read" : f.Describe());
        return std::nullopt;
    }
    // The signature, then the IHDR chunk: length 13, type, width and height (big-endian).
    std::string head;
    // These 24 bytes are 8 of signature, 4 of length, 4 of type and 4 each for width and height.
    // The explicit length of 8 for the second pattern is needed because it begins with zero bytes.
    if (!f.Read(head, 24) || head.size() < 24 || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        head.compare(8, 8, std::string("\0\0\0\x0dIHDR", 8)) != 0) {
        Log::Warning("texture: ", file, " is not a PNG picture");
        return std::nullopt;
    }
    const auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The cast stops a byte above 127 from being sign-extended over the higher bits. Bytes 0,
        // 0, 2, 128 give 640.
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | std::uint8_t(head[at + i]);
        return v;
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // The sides are compared unsigned, so a value too large for int is refused too. Both limits
    // matter: 8192x2048 just fits the pixel count, while 8192x8192 passes the side test and fails
    // that one.
    if (w == 0 || h == 0 || w > std::uint32_t(kMaxSide) || h > std::uint32_t(kMaxSide) ||
        std::int64_t(w) * std::int64_t(h) > kMaxPixels || f.size() > kMaxFileBytes) {
        Log::Warning("texture: ", file, " is not a PNG picture of at most ", kMaxSide, " pixels a side, ", kMaxPixels,
                     " pixels and ", kMaxFileBytes, " bytes");
        return std::nullopt;
    }
    std::string rest;
    // The header bytes already read count towards the file limit.
    if (!f.ReadAll(rest, kMaxFileBytes - head.size())) {
        Log::Warning("texture: ", file, " ", f.Describe());
        return std::nullopt;
    }
    return head + rest;
}

TexturePtr Texture2D::LoadPng(const std::string& file) {
    const auto read = ReadPngFile(file);
    if (!read) return nullptr;
    const std::string& bytes = *read;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int w = 0, h = 0, n = 0;
    // The decoder's own reading of the header must agree with the bounds.
    if (!stbi_info_from_memory(data, int(bytes.size()), &w, &h, &n) || w <= 0 || h <= 0 || w > kMaxSide ||
        h > kMaxSide || std::int64_t(w) * h > kMaxPixels) {
        Log::Warning("texture: ", file, " is not a PNG picture of at most ", kMaxSide, " pixels a side");
        return nullptr;
    }
    // Asking for 4 channels gives RGBA whatever the file holds; n still reports the file's own
    // channel count.
    stbi_uc* px = stbi_load_from_memory(data, int(bytes.size()), &w, &h, &n, 4);
    if (!px) {
        Log::Warning("texture: ", file, " cannot be decoded");
        return nullptr;
    }
    // The pixels are copied out because the decoder's buffer has to go back through its own free
    // function.
    std::vector<std::uint8_t> rgba(px, px + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(px);
    return std::make_shared<const Texture2D>(w, h, std::move(rgba), file);
}

std::shared_ptr<Texture2D> Texture2D::Rows(int first, int count) const {
    // Written as a subtraction so that first + count cannot overflow. With 10 rows and a count of
    // 4, the last accepted first is 6.
    if (first < 0 || count <= 0 || first > height_ - count) return nullptr;
    const std::size_t row = std::size_t(width_) * 4;
    auto begin = rgba_.begin() + std::ptrdiff_t(row * std::size_t(first));
    std::vector<std::uint8_t> cut(begin, begin + std::ptrdiff_t(row * std::size_t(count)));
    return std::make_shared<Texture2D>(width_, count, std::move(cut), name_);
}

bool Texture2D::WritePng(const std::string& file) const {
    if (width_ <= 0 || height_ <= 0) return false;
    std::string png;
    // The picture is encoded in memory first, so a failed encoding never touches the file on disk.
    if (!stbi_write_png_to_func(AppendBytes, &png, width_, height_, 4, rgba_.data(), width_ * 4)) {
        Log::Warning("texture: cannot encode ", file);
        return false;
    }
    if (!WriteFileAtomically(file, png)) {
        Log::Warning("texture: cannot write ", file);
        return false;
    }
    return true;
}

}  // namespace engine
