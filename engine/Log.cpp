/*
 * Filters messages by level and hands those that pass to stderr and the sink. One LogState holds
 * the level, sink and echo flag, and its mutex keeps lines from different threads from mixing.
 */
#include "engine/Log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    Log::Sink sink;
    bool echo = true;
};
// Built on first use, so logging already works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    if (level < st.level) return;
    // The explicit length is needed because a string_view need not end in a null character.
    if (st.echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    // Runs with the mutex held, so a sink must not call Write or the setters itself.
    if (st.sink) st.sink(level, message);
}
void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().level = level;
}
LogLevel Log::Level() { return State().level; }
Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    auto old = std::move(State().sink);
    State().sink = std::move(sink);
    return old;
}
void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

}  // namespace engine
