/*
 * Scoped helpers for tests: one object diverts log messages into memory, another owns a temporary
 * folder, and both undo this in their destructors. Captured lines must be read while the capture
 * lives. A small function looks up a font's family name.
 */
#pragma once
// Helpers shared by the text engine's tests.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/Log.hpp"
#include "engine/text/TextEngine.hpp"

namespace texttest {

// Collects what is logged while it lives, without echoing it.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            // Lower levels are dropped, so Contains and Count never see them.
            if (level >= engine::LogLevel::Warning) lines_.emplace_back(message);
        });
        engine::Log::SetEcho(false);
    }
    ~LogCapture() {
        engine::Log::SetSink(std::move(previous_));
        engine::Log::SetEcho(true);
    }
    // The sink holds this object's address, so the object must stay put.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view needle) const {
        for (const auto& line : lines_) {
            if (line.find(needle) != std::string::npos) return true;
        }
        return false;
    }
    // Counts lines, not occurrences: a line holding the needle twice adds one.
    std::size_t Count(std::string_view needle) const {
        std::size_t n = 0;
        for (const auto& line : lines_) n += line.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    engine::Log::Sink previous_;
    std::vector<std::string> lines_;
};

// A fresh folder removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellop-text-XXXXXX").string();
        // mkdtemp fills in the X's in place; if it fails, path_ stays empty and the destructor
        // removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string Family(engine::text::TextEngine& engine, engine::text::FontId id) {
    return engine.Fonts().Info(id).family;
}

}  // namespace texttest
