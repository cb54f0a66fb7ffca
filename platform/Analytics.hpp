#pragma once
// Analytics events: a name and at most one string parameter. On the desktop they
// are appended as JSON lines to a file in the data folder; tests read them from
// memory.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct AnalyticsEvent {
    std::string service;  // "analytics" or "attribution"
    std::string name;
    std::string parameterName;
    std::string parameterValue;
    // Further named values some services take (the attribution's campaign and package).
    std::vector<std::pair<std::string, std::string>> details = {};
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Log(const AnalyticsEvent& e) = 0;

    // The sink the game logs to; an in-memory recorder until one is installed.
    static Analytics& Current();
    static void SetCurrent(std::shared_ptr<Analytics> a);
};

class AnalyticsRecorder : public Analytics {
public:
    void Log(const AnalyticsEvent& e) override;
    std::vector<AnalyticsEvent> Events() const;
    // Names of the events of one service, oldest first.
    std::vector<std::string> Names(const std::string& service = "analytics") const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
};

class JsonLinesAnalytics : public Analytics {
public:
    explicit JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}
    void Log(const AnalyticsEvent& e) override;

private:
    std::mutex mutex_;
    std::string path_;
    bool warned_ = false;  // one warning for a stretch of refused appends
};

// JSON string literal of a text (quotes, backslashes and control characters escaped).
std::string JsonQuote(const std::string& s);

}  // namespace platform
