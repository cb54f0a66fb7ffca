#pragma once
// Helpers for the text-service tests: a throw-away resource folder, a log reader
// and the repository's own resources.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace loctest {

namespace fs = std::filesystem;

inline fs::path Fixture(const std::string& name) { return fs::path(VELLOP_FIXTURES) / name; }

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Points the game's resources at an empty folder for the life of the object.
class TempResources {
public:
    TempResources() : previous_(engine::Resources::Root()) {
        std::string pattern = (fs::temp_directory_path() / "vellop-loc-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        root_ = mkdtemp(buf.data());
        engine::Resources::SetRoot(root_);
    }
    ~TempResources() {
        engine::Resources::SetRoot(previous_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // An interface-style file: one <t size="scale">text</t> per entry.
    void WriteEntries(const std::string& relative, const std::vector<std::pair<std::string, std::string>>& entries) const {
        std::string xml = "<Root>\n";
        for (const auto& [text, scale] : entries) xml += "  <t size=\"" + scale + "\">" + text + "</t>\n";
        Write(relative, xml + "</Root>\n");
    }
    const fs::path& root() const { return root_; }

private:
    fs::path previous_;
    fs::path root_;
};

// Collects warnings while it lives; the log stays quiet on the terminal.
class LogReader {
public:
    LogReader() {
        engine::Log::SetEcho(false);
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~LogReader() {
        engine::Log::SetSink(previous_);
        engine::Log::SetEcho(true);
    }
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;

    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

}  // namespace loctest
