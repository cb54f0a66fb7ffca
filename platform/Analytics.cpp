/*
 * Holds the sink that analytics events go to, and implements two: one collects events in memory,
 * the other appends each event to a file as one line of JSON. Each sink locks its own mutex, so
 * calls from several threads take turns. SetCurrent takes no lock, so it belongs before other
 * threads start logging.
 */
#include "platform/Analytics.hpp"

#include <cstdio>
#include <sstream>

#include "engine/FileAccess.hpp"

#include "engine/Log.hpp"

namespace platform {

namespace {
std::shared_ptr<Analytics>& Slot() {
    static std::shared_ptr<Analytics> current = std::make_shared<AnalyticsRecorder>();
    return current;
}
}  // namespace

Analytics& Analytics::Current() { return *Slot(); }
void Analytics::SetCurrent(std::shared_ptr<Analytics> a) {
    // Null is ignored, so Current still has an object to return.
    if (a) Slot() = std::move(a);
}

void AnalyticsRecorder::Log(const AnalyticsEvent& e) {
    std::lock_guard lock(mutex_);
    events_.push_back(e);
}
std::vector<AnalyticsEvent> AnalyticsRecorder::Events() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk it while logging goes on.
    return events_;
}
std::vector<std::string> AnalyticsRecorder::Names(const std::string& service) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.service == service) out.push_back(e.name);
    return out;
}
void AnalyticsRecorder::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

std::string JsonQuote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

void JsonLinesAnalytics::Log(const AnalyticsEvent& e) {
    std::lock_guard lock(mutex_);
    std::ostringstream out;
    out << "{\"service\":" << JsonQuote(e.service) << ",\"event\":" << JsonQuote(e.name);
    if (!e.parameterName.empty())
        out << ",\"parameter\":" << JsonQuote(e.parameterName) << ",\"value\":" << JsonQuote(e.parameterValue);
    for (const auto& [k, v] : e.details) out << "," << JsonQuote(k) << ":" << JsonQuote(v);
    out << "}\n";
    // A success rearms the warning: fail, fail, success, fail gives two warnings, not three.
    if (engine::AppendToFile(path_, out.str())) {
        warned_ = false;
    } else if (!warned_) {
        warned_ = true;
        engine::Log::Warning("analytics: cannot append to ", path_,
                             " (missing folder, or a link, pipe or shared file in its place); events are not kept");
    }
}

}  // namespace platform
