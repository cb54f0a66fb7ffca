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

#include "engine/Log.hpp"

namespace engine {

namespace {
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), std::size_t(size));
}

bool SyncFile(const std::string& file) {
    int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), rgba_(std::move(rgba)), name_(std::move(name)), id_(NextId()) {
    if (width_ < 0 || height_ < 0 || rgba_.size() != std::size_t(width_) * std::size_t(height_) * 4) {
        Log::Warning("texture ", name_, ": ", rgba_.size(), " bytes do not make ", width_, "x", height_, " pixels");
        width_ = height_ = 0;
        rgba_.clear();
    }
}

TexturePtr Texture2D::LoadPng(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("texture: cannot read ", file);
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int w = 0, h = 0, n = 0;
    if (bytes.size() < 8 || bytes.compare(1, 3, "PNG") != 0 || !stbi_info_from_memory(data, int(bytes.size()), &w, &h, &n) ||
        w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        Log::Warning("texture: ", file, " is not a PNG picture of at most ", kMaxSide, " pixels a side");
        return nullptr;
    }
    stbi_uc* px = stbi_load_from_memory(data, int(bytes.size()), &w, &h, &n, 4);
    if (!px) {
        Log::Warning("texture: ", file, " cannot be decoded");
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(px, px + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(px);
    return std::make_shared<const Texture2D>(w, h, std::move(rgba), file);
}

std::shared_ptr<Texture2D> Texture2D::Rows(int first, int count) const {
    if (first < 0 || count <= 0 || first > height_ - count) return nullptr;
    const std::size_t row = std::size_t(width_) * 4;
    auto begin = rgba_.begin() + std::ptrdiff_t(row * std::size_t(first));
    std::vector<std::uint8_t> cut(begin, begin + std::ptrdiff_t(row * std::size_t(count)));
    return std::make_shared<Texture2D>(width_, count, std::move(cut), name_);
}

bool Texture2D::WritePng(const std::string& file) const {
    if (width_ <= 0 || height_ <= 0) return false;
    std::string png;
    if (!stbi_write_png_to_func(AppendBytes, &png, width_, height_, 4, rgba_.data(), width_ * 4)) {
        Log::Warning("texture: cannot encode ", file);
        return false;
    }
    const std::string tmp = file + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(png.data(), std::streamsize(png.size()));
        out.flush();
        if (!out) {
            Log::Warning("texture: cannot write ", file);
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (!SyncFile(tmp) || std::rename(tmp.c_str(), file.c_str()) != 0) {
        Log::Warning("texture: cannot write ", file);
        std::remove(tmp.c_str());
        return false;
    }
    SyncFile(std::filesystem::path(file).parent_path().string());
    return true;
}

}  // namespace engine
