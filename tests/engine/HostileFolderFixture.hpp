#pragma once
// A data folder beside a folder "outside" it holding a file that must never change,
// and the warnings logged meanwhile. A read that blocks ends the test program through
// the alarm instead of hanging the suite.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.hpp"

namespace hostile {

namespace fs = std::filesystem;

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vellop-hostile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        data_ = root_ / "data";
        outside_ = root_ / "outside";
        fs::create_directories(data_);
        fs::create_directories(outside_);
        std::ofstream(outside_ / "victim") << "keep me";
        engine::Log::SetEcho(false);
        oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
            if (level >= engine::LogLevel::Warning) warnings_.emplace_back(msg);
        });
        ::alarm(20);
    }
    void TearDown() override {
        ::alarm(0);
        engine::Log::SetSink(oldSink_);
        engine::Log::SetEcho(true);
        std::error_code ec;
        // A test may have taken the owner's rights away to show a refusal.
        fs::permissions(root_, fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    bool Logged(std::string_view needle) const {
        for (const auto& w : warnings_)
            if (w.find(needle) != std::string::npos) return true;
        return false;
    }

    fs::path root_, data_, outside_;
    std::vector<std::string> warnings_;
    engine::Log::Sink oldSink_;
};

}  // namespace hostile
