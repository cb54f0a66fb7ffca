#pragma once
// The scenario runner: drives the game from a script, one command a line, as a
// player, the native side and the clock would. Exit codes: 0 all expectations
// held, 1 an expectation failed, 2 the script is wrong (the line is named).
#include <functional>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

class GameObject;

class Engine;
class Backend;

class ScenarioRunner {
public:
    // A command's arguments: the words after the command, and the rest of the line
    // after the command word, as typed.
    struct Args {
        std::vector<std::string> words;
        std::string rest;
    };
    // Returns an error text, or empty on success.
    using Command = std::function<std::string(const Args&)>;

    ScenarioRunner(Engine& engine, Backend& backend);

    // Extra commands a backend offers (the desktop one adds "screenshot").
    void AddCommand(const std::string& name, Command command);
    int RunFile(const std::string& path);
    int Run(std::istream& script);
    // Output of failures and errors (stderr unless changed).
    void SetErrorSink(std::function<void(const std::string&)> sink) { err_ = std::move(sink); }

    // Lines before this one (1-based) are skipped: a restarted game goes on where the last one stopped.
    void SetFirstLine(int line) { firstLine_ = line; }
    // After a `restart`: the line the next game starts at and the wall clock it starts with; 0 otherwise.
    int restartLine() const { return restartLine_; }
    double restartUnixSeconds() const { return restartUnixSeconds_; }

    // One frame of the game, as the runner steps it.
    void StepFrame();
    // An extra command's expectation that did not hold: reported, and the run ends with exit code 1.
    void Fail(const std::string& message) {
        failures_++;
        err_(message);
    }

private:
    std::string Execute(const std::string& command, const Args& args, int line, bool& quit);
    std::string Tap(float x, float y);
    void Quit();
    std::string PrefHolds(const std::string& key, const std::string& op, const std::string& value, bool& held,
                          std::string& actual);
    // The number a key holds: an int, a float, or text that is a whole number (a stored date).
    bool NumericPref(const std::string& key, long double& out) const;
    // Where a player's finger touches g: its centre, when that is on the screen and the
    // pick there finds g or a part of it first. Else empty, with what is in the way.
    bool TouchPoint(const GameObject& g, bool mustHit, Vec2& at, std::string& why) const;
    // A name or path of an object of the scene, shown or not, of one it had earlier in the
    // run, or a path under an object the scene has (where the game makes such objects).
    bool Names(const std::string& nameOrPath);

    Engine& engine_;
    Backend& backend_;
    std::map<std::string, Command> extra_;
    std::function<void(const std::string&)> err_;
    int failures_ = 0;
    int firstLine_ = 1;
    int restartLine_ = 0;
    double restartUnixSeconds_ = 0;
    std::map<std::string, long double> marks_;
    std::set<std::string> seenNames_;
    std::set<std::string> awaited_;  // waited-for names not yet seen in the scene
};

}  // namespace engine
