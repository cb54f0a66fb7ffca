/*
 * Sums up frame times and, once a period's worth has gathered, appends one line of statistics to a
 * text file and tells the subscribers its name. Start must succeed first, as Frame ignores what
 * comes before it. Frame triggers Upload, which resets the totals for the next period.
 */
#include "platform/PerformanceTuner.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/FileAccess.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Log.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/ShareSheet.hpp"

namespace platform {

using Slot = ServiceSlot<PerformanceTuner, FakePerformanceTuner>;
PerformanceTuner& PerformanceTuner::Current() { return Slot::Get(); }
void PerformanceTuner::SetCurrent(std::shared_ptr<PerformanceTuner> t) { Slot::Set(std::move(t)); }

const char* CodeName(TunerCode c) {
    switch (c) {
        case TunerCode::Ok: return "Ok";
        case TunerCode::AlreadyStarted: return "AlreadyStarted";
        case TunerCode::NoSettings: return "NoSettings";
        case TunerCode::Error: return "Error";
    }
    return "Error";
}

TunerCode DesktopPerformanceTuner::Start(const TunerSettings& settings) {
    if (started_) return TunerCode::AlreadyStarted;
    // A negative fidelity level stands for absent settings; the tuner stays unstarted, so a later
    // Start can still succeed.
    if (settings.fidelityLevel < 0) return TunerCode::NoSettings;
    settings_ = settings;
    started_ = true;
    return TunerCode::Ok;
}

void DesktopPerformanceTuner::Frame(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with negatives; one NaN
    // would spoil the sum for good.
    if (!started_ || !(seconds >= 0)) return;
    collected_ += seconds;
    worst_ = std::max(worst_, seconds);
    ++frames_;
    if (collected_ >= period_) Upload();
}

void DesktopPerformanceTuner::Upload() {
    if (frames_ == 0) return;
    std::string all;
    {
        // Anything but the game's own file (too large, a pipe, a device) is started afresh.
        all = engine::ReadDataFile(file_, 512 * 1024, "performance tuner").value_or("");
    }
    // Keep the file small: the newest lines only.
    if (all.size() > 256 * 1024) all.erase(0, all.find('\n', all.size() - 128 * 1024) + 1);
    // The classic locale keeps the decimal point whatever the global locale is.
    std::ostringstream line;
    line.imbue(std::locale::classic());
    const std::string name = "telemetry-" + std::to_string(++uploads_);
    // With 3600 frames in 60 seconds, mean_ms is 60 * 1000 / 3600, about 16.67.
    line << name << " fidelity " << settings_.fidelityLevel << " scene " << settings_.scene << " loading "
         << settings_.loadingState << " frames " << frames_ << " mean_ms " << collected_ * 1000 / frames_ << " worst_ms "
         << worst_ * 1000 << '\n';
    // Reset before the write, so a failed one gives up this period's figures and doesn't trigger
    // another try on the next frame.
    collected_ = 0;
    worst_ = 0;
    frames_ = 0;
    std::error_code ec;
    engine::CreatePrivateFolder(file_.parent_path(), ec);
    if (!WriteFileAtomically(file_, all + line.str())) {
        engine::Log::Warning("performance tuner: the telemetry could not be written");
        return;
    }
    // Reached only after a successful write, so subscribers hear of no line that isn't in the
    // file.
    for (auto& h : handlers_) h(name);
}

}  // namespace platform
