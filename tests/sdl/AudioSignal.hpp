#pragma once
// Shared helpers of the sound tests: signal measurements, log capture, scratch files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/AudioClip.hpp"
#include "engine/Log.hpp"

namespace audiotest {

inline std::string Fixture(const std::string& name) { return std::string(VELLOP_FIXTURES) + "/" + name; }

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    ASSERT_TRUE(out.good()) << path;
}

inline std::vector<float> Channel(std::span<const float> interleaved, int channels, int channel) {
    std::vector<float> out;
    for (std::size_t i = std::size_t(channel); i < interleaved.size(); i += std::size_t(channels))
        out.push_back(interleaved[i]);
    return out;
}

// Frequency from the rising zero crossings, each placed between samples by linear
// interpolation; a crossing counts only after the signal has dipped below -threshold,
// so noise around zero does not add crossings. 0 when there are too few.
inline double MeasureFrequency(std::span<const float> x, double rate, float threshold = 0.05f) {
    std::vector<double> crossings;
    bool armed = false;
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (x[i - 1] < -threshold) armed = true;
        if (armed && x[i - 1] < 0.0f && x[i] >= 0.0f) {
            crossings.push_back(double(i - 1) + double(-x[i - 1]) / double(x[i] - x[i - 1]));
            armed = false;
        }
    }
    if (crossings.size() < 3) return 0.0;
    return double(crossings.size() - 1) * rate / (crossings.back() - crossings.front());
}

inline float Peak(std::span<const float> x) {
    float peak = 0.0f;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    return peak;
}

// The sine every tone fixture holds: amplitude 0.5, 440 Hz, 22050 Hz, stored as 16-bit.
inline float FixtureSample(int i) {
    const double v = 0.5 * std::sin(2.0 * 3.14159265358979323846 * 440.0 * i / 22050.0);
    return float(std::lround(v * 32767.0)) / 32768.0f;
}

inline std::shared_ptr<engine::AudioClip> Tone(double hz, int rate, double seconds, float amplitude,
                                               int channels = 1) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->channels = channels;
    clip->frequency = rate;
    const int frames = int(std::lround(seconds * rate));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            clip->samples.push_back(amplitude * float(std::sin(2.0 * 3.14159265358979323846 * hz * i / rate)));
    return clip;
}

inline std::shared_ptr<engine::AudioClip> Constant(float value, int rate, int frames, int channels = 1) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "constant";
    clip->channels = channels;
    clip->frequency = rate;
    clip->samples.assign(std::size_t(frames) * std::size_t(channels), value);
    return clip;
}

// Collects what is logged at warning level and above while it lives, keeping stderr quiet.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEcho(false);
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level < engine::LogLevel::Warning) return;
            std::lock_guard lock(mutex_);
            lines_.emplace_back(text);
        });
    }
    ~LogCapture() {
        engine::Log::SetSink(std::move(previous_));
        engine::Log::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool Contains(const std::string& text) const {
        for (const auto& line : Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellop-audio-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace audiotest
