#pragma once
// The performance tuner: frame-time telemetry with the game's fixed fidelity level
// and annotations (loading state and scene). Started once; uploads are announced
// to the subscribers with the request's name.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class TunerCode { Ok, AlreadyStarted, NoSettings, Error };
const char* CodeName(TunerCode c);

// Fixed when the game is built; nothing changes them while it runs.
struct TunerSettings {
    int fidelityLevel = 1;
    int loadingState = 0;  // annotation: invalid 0, not loading 1, loading 2
    int scene = 0;         // annotation: invalid 0, then 1 for scene 0 … 14 for scene 13
};

class PerformanceTuner {
public:
    using Uploaded = std::function<void(const std::string& requestName)>;
    virtual ~PerformanceTuner() = default;
    virtual TunerCode Start(const TunerSettings& settings) = 0;
    virtual void OnUploaded(Uploaded handler) = 0;
    // One drawn frame (the phone's tuner sees the frames itself).
    virtual void Frame(double seconds) = 0;

    static PerformanceTuner& Current();
    static void SetCurrent(std::shared_ptr<PerformanceTuner> t);
};

// The desktop: frame times per scene, written every `period` seconds of frames as
// one line of `telemetry.txt` (the file written again atomically), each write an
// upload announced to the subscribers.
class DesktopPerformanceTuner : public PerformanceTuner {
public:
    explicit DesktopPerformanceTuner(std::filesystem::path file, double period = 60)
        : file_(std::move(file)), period_(period) {}
    TunerCode Start(const TunerSettings& settings) override;
    void OnUploaded(Uploaded handler) override { handlers_.push_back(std::move(handler)); }
    void Frame(double seconds) override;

private:
    void Upload();
    std::filesystem::path file_;
    double period_;
    bool started_ = false;
    TunerSettings settings_;
    double collected_ = 0;
    int frames_ = 0;
    double worst_ = 0;
    int uploads_ = 0;
    std::vector<Uploaded> handlers_;
};

// Test double: answers `code` and uploads when Upload() is called.
class FakePerformanceTuner : public PerformanceTuner {
public:
    TunerCode code = TunerCode::Ok;
    int starts = 0;
    TunerCode Start(const TunerSettings&) override {
        ++starts;
        return code;
    }
    void OnUploaded(Uploaded handler) override { handlers.push_back(std::move(handler)); }
    void Frame(double) override {}
    void Upload(const std::string& name) {
        for (auto& h : handlers) h(name);
    }
    std::vector<Uploaded> handlers;
};

}  // namespace platform
