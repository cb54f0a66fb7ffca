#pragma once
// A small levelled logger. Messages go to stderr and to an optional sink
// (tests install one to read what was logged).
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Installs a sink; returns the previous one. An empty sink removes it.
    static Sink SetSink(Sink sink);
    // When false, messages reach only the sink (tests keep their output quiet).
    static void SetEcho(bool echo);

    template <class... A> static void Debug(const A&... a) { Emit(LogLevel::Debug, a...); }
    template <class... A> static void Info(const A&... a) { Emit(LogLevel::Info, a...); }
    template <class... A> static void Warning(const A&... a) { Emit(LogLevel::Warning, a...); }
    template <class... A> static void Error(const A&... a) { Emit(LogLevel::Error, a...); }

private:
    template <class... A> static void Emit(LogLevel level, const A&... a) {
        if (level < Level()) return;
        std::ostringstream s;
        (s << ... << a);
        Write(level, s.str());
    }
};

}  // namespace engine
