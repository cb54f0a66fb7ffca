#pragma once
// The wall clock in local time. It runs with the engine's real time and can be set
// or jumped (tests, the scenario runner), so nothing in the game reads the system clock.
#include "engine/DateTime.hpp"

namespace engine {

class WallClock {
public:
    // Starts at the given instant (Unix seconds, UTC) at real time zero.
    explicit WallClock(double startUnixSeconds = 0) : baseUnix_(startUnixSeconds) {}
    double UnixSeconds() const { return baseUnix_ + realTime_; }
    void SetUnixSeconds(double unix) { baseUnix_ = unix - realTime_; }
    void Jump(double seconds) { baseUnix_ += seconds; }
    // The engine moves the clock with its real time.
    void SetRealTime(double t) { realTime_ = t; }

private:
    double baseUnix_;
    double realTime_ = 0;
};

// Static access for game code.
struct Clock {
    static DateTime Now();     // local kind
    static DateTime UtcNow();  // UTC kind
    static double UnixSeconds();
};

}  // namespace engine
