/*
 * Plays a text script against an engine. Run goes through the lines, handles the repeat blocks
 * itself and hands other commands to Execute, which moves time on through StepFrame. Text returned
 * by a command is an error in the script and ends the run with 2; a failed expectation is only
 * reported and counted, and the run ends with 1. Input is queued first and the frame stepped after
 * it delivers it. StepFrame, Run and Names share awaited_ and seenNames_, which tell a mistyped
 * name from an object that is merely not there now.
 */
#include "engine/Scenario.hpp"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/ClipRect.hpp"
#include "engine/DateTime.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "engine/RenderList.hpp"
#include "engine/Resources.hpp"
#include "engine/TextMeasure.hpp"
#include "engine/TextMesh.hpp"

namespace engine {

namespace {

// The whole text must be used up: "1.5x" stops at the x and is refused. So are "nan", "inf" and a
// number too large for a double. out may be written even when the result is false.
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// Stricter than ParseDouble: from_chars takes no leading blank or plus sign, and a value outside
// int's range fails. On such a failure out keeps what it had.
bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Bounds that keep a mistyped script from running for hours: an hour of game
// time at most per command, and clock moves within a few centuries.
constexpr int kMaxFrames = 216000;
constexpr double kMaxSeconds = 3600;
constexpr double kMaxClockMove = 1e10;
// A script is a short text file; anything larger is not one.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;
// Passes a `repeat` block may take before its condition counts as failed.
constexpr int kMaxRepeats = 1000;

// Refusing negatives here lets the callers turn the result into a frame count without a check of
// their own.
bool ParseDuration(const std::string& s, double& out) { return ParseDouble(s, out) && out >= 0 && out <= kMaxSeconds; }

std::string FloatText(float f) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

// A whole number as one (a change of a stored date can be large), anything else shortest.
std::string NumberText(double v) {
    // Below this bound doubles hold whole numbers exactly and the cast to long long cannot
    // overflow. Infinity passes the floor test but not the bound, so it is left to FloatText.
    if (v == std::floor(v) && std::abs(v) < 9e15) return std::to_string((long long)v);
    return FloatText(float(v));
}

// Dropping \r as well lets a script with Windows line ends read the same, since getline leaves
// that character on the line.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The rest of the line after the first n words.
std::string RestAfterWords(const std::string& line, int n) {
    // For "send Ball Jump 5" and n = 1 the position ends just after "send", and "Ball Jump 5"
    // comes back. Blanks inside the rest are kept, which joining the split words would lose. With
    // too few words the result is empty.
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    return Trim(line.substr(pos));
}

// The order decides the type: "3" is an int, "3.0" a float, "3x" text. A whole number too large
// for int fails the first test and goes on as a float.
MessageArg ParseArg(const std::string& text) {
    int i;
    if (ParseInt(text, i)) return i;
    double d;
    if (ParseDouble(text, d)) return float(d);
    return text;
}

// ok tells whether the operator is known, so a false result with ok true is a real answer.
// Equality is exact, with no tolerance; callers bring both sides to the same precision first.
bool Compare(const std::string& op, double a, double b, bool& ok) {
    ok = true;
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    ok = false;
    return false;
}

// Orders by character codes, so "10" comes before "9". PrefHolds also calls it with two empty
// strings just to learn whether an operator is known.
bool CompareText(const std::string& op, const std::string& a, const std::string& b, bool& ok) {
    ok = true;
    int c = a.compare(b);
    if (op == "==") return c == 0;
    if (op == "!=") return c != 0;
    if (op == "<") return c < 0;
    if (op == "<=") return c <= 0;
    if (op == ">") return c > 0;
    if (op == ">=") return c >= 0;
    ok = false;
    return false;
}

// Keeps one key a line: backslash, tab and line breaks are written as \\, \t, \n, \r.
std::string EscapeLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Doubling the backslash keeps the text reversible: a typed \n and a real line break would
        // otherwise come out alike.
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

void CollectPaths(const GameObject* g, std::ostream& out) {
    // A hidden object ends the walk here, so nothing under it is listed either.
    if (!g->activeInHierarchy()) return;
    out << g->Path() << '\n';
    for (const GameObject* c : g->children()) CollectPaths(c, out);
}

// The camera that shows an object: the topmost one whose layers include it.
const Camera* CameraFor(const Engine& engine, const GameObject& g) {
    // The comparison is strict, so of two cameras at equal depth the one met first stays.
    const Camera* best = nullptr;
    for (const GameObject* r : engine.Roots())
        for (const Camera* c : r->GetComponentsInChildren<Camera>())
            if (c->isActiveAndEnabled() && (c->cullingMask & (1u << unsigned(g.layer() & 31))))
                if (!best || c->depth > best->depth) best = c;
    return best;
}

}  // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, Backend& backend)
    : engine_(engine), backend_(backend), err_([](const std::string& s) { std::cerr << s << '\n'; }) {}

// A name given twice keeps the later command. Built-in names are matched first, so an added
// command of the same name is not reached.
void ScenarioRunner::AddCommand(const std::string& name, Command command) { extra_[name] = std::move(command); }

void ScenarioRunner::StepFrame() {
    // Paused time still moves the real clock, so a script can wait through a pause, but names in
    // awaited_ are not looked for meanwhile.
    if (engine_.paused()) {
        // A paused game gets no frames; only time goes by.
        engine_.AdvanceRealTimeOnly(backend_.NextFrameSeconds());
        return;
    }
    RunFrame(engine_, backend_);
    // The objects the script waits for are noted as they come, so that one gone again
    // (a scene left, an overlay closed) still counts as the scene's.
    for (auto it = awaited_.begin(); it != awaited_.end();) {
        if (engine_.Exists(*it)) {
            seenNames_.insert(*it);
            // erase gives the next entry; the loop moves on by itself only when nothing was
            // removed.
            it = awaited_.erase(it);
        } else {
            ++it;
        }
    }
}

int ScenarioRunner::RunFile(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Asked before ec, which a missing file may set too, so that it gets its own message.
    if (status.type() == std::filesystem::file_type::not_found) {
        err_("cannot read script " + path + ": no such file");
        return 2;
    }
    // Checked before the open, since opening a FIFO for reading would wait for a writer.
    if (ec || !std::filesystem::is_regular_file(status)) {
        err_("cannot read script " + path + ": not a regular file");
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err_("cannot read script " + path);
        return 2;
    }
    // Read with a bound, not trusting the size seen above: the file may grow.
    std::string text(std::size_t(kMaxScriptBytes) + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A script shorter than the buffer sets the end and fail flags, which is the normal case; only
    // bad() tells of a read error.
    if (in.bad()) {
        err_("cannot read script " + path);
        return 2;
    }
    // gcount is what was really read: a 300-byte script leaves 300 characters. A full buffer means
    // one byte over the limit, which the next test refuses.
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        err_("script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
        return 2;
    }
    std::istringstream script(text);
    return Run(script);
}

int ScenarioRunner::Run(std::istream& script) {
    std::vector<std::string> lines;
    // Empty lines are kept, so that an index plus one is the line number in the file.
    for (std::string raw; std::getline(script, raw);) lines.push_back(Trim(raw));
    for (const std::string& l : lines)
        for (const char* wait : {"until-shown ", "until-hidden "})
            if (l.rfind(wait, 0) == 0) awaited_.insert(Trim(l.substr(std::string(wait).size())));
    // Open `repeat` blocks: the index of the line after `repeat`, its bound and the passes made.
    struct Block {
        // An index into lines, not a line number. Blocks nest, and an until belongs to the last
        // one opened.
        std::size_t body;
        int bound, passes;
    };
    std::vector<Block> blocks;
    bool quit = false;
    for (std::size_t i = 0; !quit && i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        const std::string& line = lines[i];
        // Skipped lines still count, so messages keep the file's numbering when a run starts at
        // firstLine_.
        if (lineNo < firstLine_ || line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string command;
        words >> command;
        Args args;
        for (std::string w; words >> w;) args.words.push_back(w);
        args.rest = RestAfterWords(line, 1);
        std::string error;
        if (command == "repeat") {
            int n = 0;
            if (args.words.size() != 1 || !ParseInt(args.words[0], n) || n < 1 || n > kMaxRepeats)
                error = "repeat needs a count from 1 to " + std::to_string(kMaxRepeats);
            else
                blocks.push_back({i + 1, n, 0});
        } else if (command == "until" || command == "until-shown" || command == "until-hidden") {
            if (blocks.empty()) {
                error = command + " without its repeat";
            } else {
                // The condition is tested after the body, so a block runs at least once even if
                // its condition held from the start.
                bool held = false;
                if (command == "until-shown" || command == "until-hidden") {
                    // The condition holds when "found" and "shown is wanted" are both true or both
                    // false, so one comparison serves both commands.
                    if (args.words.empty()) error = command + " needs an object name";
                    else held = (engine_.Find(args.rest) != nullptr) == (command == "until-shown");
                    // A name no object has would pass at once when hidden is wanted and never
                    // when shown is: a typo, not a condition. What a shown wait brings about
                    // (a scene being loaded) may still come, so that is asked at its end.
                    const bool lastPass = blocks.back().passes + 1 >= blocks.back().bound;
                    // Asked on each pass, not only the last, because Names also remembers: an
                    // overlay there on pass 1 and gone on pass 3 is still a known name when
                    // until-hidden comes true.
                    const bool named = error.empty() && Names(args.rest);
                    if (error.empty() && !named && (command == "until-hidden" || (!held && lastPass)))
                        error = "no object of the scene is named " + args.rest;
                } else if (args.words.size() < 3) {
                    error = "until needs KEY OP VALUE";
                } else {
                    std::string actual;
                    // args.rest starts at the key, so two words are skipped to reach the value,
                    // which may hold blanks.
                    error = PrefHolds(args.words[0], args.words[1], RestAfterWords(args.rest, 2), held, actual);
                }
                Block& b = blocks.back();
                if (error.empty() && !held) {
                    // With a bound of 3 the counter reaches 1 and 2 and goes back; at 3 the block
                    // is given up, the failure is reported, and the script goes on after it.
                    if (++b.passes < b.bound) {
                        // One before the body, since continue still runs the loop's ++i: for a
                        // body at index 3, i becomes 2 and then 3.
                        i = b.body - 1;
                        continue;
                    }
                    Fail("line " + std::to_string(lineNo) + ": " + line + " did not hold after " +
                         std::to_string(b.bound) + " passes");
                }
                blocks.pop_back();
            }
        } else if (command == "restart" && !blocks.empty()) {
            // The open blocks live in this call alone and a restart hands on just a line number,
            // so the passes made would be lost.
            error = "restart inside a repeat block";
        } else {
            error = Execute(command, args, lineNo, quit);
        }
        if (!error.empty()) {
            err_("line " + std::to_string(lineNo) + ": " + error + "  [" + line + "]");
            return 2;
        }
    }
    // Leaving a block through quit is allowed; running out of lines inside one is not.
    if (!quit && !blocks.empty()) {
        err_("the script ends inside a repeat block");
        return 2;
    }
    // A script without a quit at its end still closes the game as one would. quit and restart have
    // already done it.
    if (!quit) Quit();
    return failures_ ? 1 : 0;
}

// The returned text is for a faulty question, held for the answer, and actual for the caller's
// message. A key that is not stored leaves held false for every operator, != included.
std::string ScenarioRunner::PrefHolds(const std::string& key, const std::string& op, const std::string& value,
                                      bool& held, std::string& actual) {
    bool known = false;
    // Tried before the key is looked up, so a wrong operator is an error even when the key does
    // not exist.
    CompareText(op, "", "", known);
    if (!known) return "OP must be one of == != < <= > >=";
    held = false;
    actual = "(no such key)";
    for (const auto& e : engine_.prefs().Entries()) {
        if (e.key != key) continue;
        bool ok = true;
        double expected;
        switch (e.type) {
            case Prefs::Type::Int:
                actual = std::to_string(e.intValue);
                if (!ParseDouble(value, expected)) return key + " holds an int; " + value + " is not a number";
                held = Compare(op, double(e.intValue), expected, ok);
                break;
            case Prefs::Type::Float:
                actual = FloatText(e.floatValue);
                if (!ParseDouble(value, expected)) return key + " holds a float; " + value + " is not a number";
                // The expected number is narrowed to float first. A stored 0.1f widened to double
                // is not equal to the double 0.1, so "== 0.1" would otherwise fail.
                held = Compare(op, double(e.floatValue), double(float(expected)), ok);
                break;
            case Prefs::Type::String: {
                actual = e.stringValue;
                // Numbers kept as text (stored dates) compare as numbers.
                long long a = 0, b = 0;
                // Both texts must be whole numbers to their last character. Then 9 is less than
                // 10, where as text "9" would come after "10".
                auto ra = std::from_chars(e.stringValue.data(), e.stringValue.data() + e.stringValue.size(), a);
                auto rb = std::from_chars(value.data(), value.data() + value.size(), b);
                bool numeric = !e.stringValue.empty() && !value.empty() && ra.ec == std::errc() &&
                               rb.ec == std::errc() && ra.ptr == e.stringValue.data() + e.stringValue.size() &&
                               rb.ptr == value.data() + value.size();
                if (numeric) {
                    int c = a < b ? -1 : a > b ? 1 : 0;
                    // Turns the order into one digit, 0, 1 or 2, and compares it with "1". For 9 <
                    // 10, c is -1, "0" < "1" is true and the condition holds. The numbers never
                    // pass through a double, which could round large dates to the same value.
                    held = CompareText(op, std::to_string(c + 1), "1", ok);
                } else {
                    held = CompareText(op, e.stringValue, value, ok);
                }
                break;
            }
        }
        break;
    }
    return {};
}

// False means the key is missing or its text is not wholly a number, such as "12a"; out is then
// left as it was.
bool ScenarioRunner::NumericPref(const std::string& key, long double& out) const {
    for (const auto& e : engine_.prefs().Entries()) {
        if (e.key != key) continue;
        if (e.type == Prefs::Type::Int) {
            out = (long double)e.intValue;
        } else if (e.type == Prefs::Type::Float) {
            out = (long double)e.floatValue;
        } else {
            // A stored date: a whole number kept as text.
            long long v = 0;
            const std::string& t = e.stringValue;
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
            out = (long double)v;
        }
        return true;
    }
    return false;
}

// Not a pure question: a name found is added to seenNames_ and stays known after its object is
// gone.
bool ScenarioRunner::Names(const std::string& nameOrPath) {
    // An object that is gone (an overlay that closed) was the scene's all the same.
    if (seenNames_.count(nameOrPath)) return true;
    // A path's last part may be what the game makes there when it needs one (an advert's
    // overlay under the advert service's root): the place must be the scene's.
    const auto slash = nameOrPath.rfind('/');
    // "Root/Ad" is known if it exists or if "Root" does. A name without a slash, or with its only
    // slash in front, has no parent to ask about and must exist itself.
    const bool known = engine_.Exists(nameOrPath) ||
                       (slash != std::string::npos && slash > 0 && engine_.Exists(nameOrPath.substr(0, slash)));
    if (!known) return false;
    seenNames_.insert(nameOrPath);
    return true;
}

// The point comes back in the engine's pixels, with y growing upwards; scripts count y downwards,
// so messages and Tap need it turned. why is filled whenever the result is false.
bool ScenarioRunner::TouchPoint(const GameObject& g, bool mustHit, Vec2& at, std::string& why) const {
    const Camera* cam = CameraFor(engine_, g);
    if (!cam) {
        why = "no camera shows " + g.name();
        return false;
    }
    const Vec3 s = cam->WorldToScreenPoint(g.transform().position());
    at = s.xy();
    const float w = float(engine_.screenWidth()), h = float(engine_.screenHeight());
    // Written as a negated "inside" test, so a coordinate that is not a number also counts as off
    // the screen.
    if (!(s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h)) {
        why = g.name() + " is off the screen, its centre at " + FloatText(s.x) + ", " + FloatText(h - s.y);
        return false;
    }
    if (!mustHit) return true;
    // The first thing the pick finds must be the object, a part of it, or what it is a
    // part of (a row whose button the row itself answers).
    const std::vector<RaycastHit> hits = Physics::RaycastAll(cam->ScreenPointToRay(at));
    for (const RaycastHit& hit : hits) {
        const GameObject* first = hit.gameObject();
        if (!first) continue;
        if (hit.collider->letsThrough) {
            // Such a collider is passed over only when the wanted object is the one it lets
            // through or lies under it; for others it is an obstacle like the rest.
            const GameObject* through = engine_.Lookup(hit.collider->letsThrough);
            if (through && g.transform().IsChildOf(through->transform())) continue;
        }
        if (first->transform().IsChildOf(g.transform()) || g.transform().IsChildOf(first->transform())) return true;
        // The first hit that is neither skipped nor related decides, so what lies behind it is not
        // looked at.
        why = first->name() + " is in the way of " + g.name();
        return false;
    }
    why = "nothing at the centre of " + g.name() + " takes a touch";
    return false;
}

void ScenarioRunner::Quit() { engine_.ApplicationQuit(); }

// x and y are script pixels from the top left. On a screen 600 high, y = 50 is queued as 550.
// Press and release get a frame each, so the game sees the finger down before it is lifted.
std::string ScenarioRunner::Tap(float x, float y) {
    float h = float(engine_.screenHeight());
    engine_.input().QueuePress({x, h - y});
    StepFrame();
    engine_.input().QueueRelease({x, h - y});
    StepFrame();
    return {};
}

// An empty result means the command was understood, even if what it expected did not hold. quit is
// set only by quit and restart, and ends the loop in Run.
std::string ScenarioRunner::Execute(const std::string& cmd, const Args& a, int line, bool& quit) {
    const auto& w = a.words;
    // Gives the error text for a wrong word count and empty text for the right one, so callers
    // return it only when it is not empty.
    auto need = [&](std::size_t n) -> std::string {
        if (w.size() != n) return cmd + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
        return {};
    };
    float screenH = float(engine_.screenHeight());

    if (cmd == "frames") {
        if (auto e = need(1); !e.empty()) return e;
        int n;
        if (!ParseInt(w[0], n) || n < 0 || n > kMaxFrames)
            return "frames needs a count from 0 to " + std::to_string(kMaxFrames);
        // The wait is cut short when the game asks to quit.
        for (int i = 0; i < n && !engine_.quitRequested(); ++i) StepFrame();
        return {};
    }
    if (cmd == "seconds") {
        if (auto e = need(1); !e.empty()) return e;
        double s;
        if (!ParseDuration(w[0], s)) return "seconds needs a number from 0 to " + std::to_string(int(kMaxSeconds));
        double frame = backend_.NextFrameSeconds();
        // Rounds up to whole frames. At 1/60 s a frame, 1 second is 60 steps; the small amount
        // taken off keeps a quotient a hair above 60 from becoming 61. Zero seconds step no frame.
        long n = long(std::ceil(s / frame - 1e-9));
        for (long i = 0; i < n && !engine_.quitRequested(); ++i) StepFrame();
        return {};
    }
    if (cmd == "clock") {
        if (auto e = need(1); !e.empty()) return e;
        const std::string& v = w[0];
        if (v[0] == '+' || v[0] == '-') {
            double s;
            if (!ParseDouble(v.substr(1), s)) return "clock needs +SECONDS, -SECONDS or YYYY-MM-DDTHH:MM:SS";
            // The sign was cut off before parsing, so a second one, as in "+-5", gives a negative
            // number and is refused here.
            if (s < 0 || s > kMaxClockMove) return "clock moves by 0 to 10000000000 seconds";
            engine_.clock().Jump(v[0] == '+' ? s : -s);
            return {};
        }
        auto dt = DateTime::Parse(v, DateTimeKind::Local);
        if (!dt) return "clock needs +SECONDS, -SECONDS or YYYY-MM-DDTHH:MM:SS";
        engine_.clock().SetUnixSeconds(dt->ToUnixSeconds());
        return {};
    }
    if (cmd == "pause") {
        if (auto e = need(0); !e.empty()) return e;
        if (!engine_.paused()) {
            // Focus goes before the pause and comes back after it in resume. The test on paused()
            // makes a repeated pause or resume do nothing, so the game does not get the calls
            // twice.
            engine_.ApplicationFocus(false);
            engine_.ApplicationPause(true);
        }
        return {};
    }
    if (cmd == "resume") {
        if (auto e = need(0); !e.empty()) return e;
        if (engine_.paused()) {
            engine_.ApplicationPause(false);
            engine_.ApplicationFocus(true);
        }
        return {};
    }
    if (cmd == "quit") {
        if (auto e = need(0); !e.empty()) return e;
        Quit();
        quit = true;
        return {};
    }
    if (cmd == "press" || cmd == "release" || cmd == "tap") {
        if (auto e = need(2); !e.empty()) return e;
        double x, y;
        if (!ParseDouble(w[0], x) || !ParseDouble(w[1], y)) return cmd + " needs X Y in pixels";
        if (cmd == "tap") return Tap(float(x), float(y));
        // Turned from the script's downward y to the engine's upward one, as Tap does for itself.
        Vec2 p{float(x), screenH - float(y)};
        if (cmd == "press") engine_.input().QueuePress(p);
        else engine_.input().QueueRelease(p);
        StepFrame();
        return {};
    }
    if (cmd == "drag") {
        if (auto e = need(5); !e.empty()) return e;
        double v[5];
        for (int i = 0; i < 5; ++i)
            if (!ParseDouble(w[std::size_t(i)], v[i])) return "drag needs X1 Y1 X2 Y2 SECONDS";
        // Parsed a second time to bring in the range, which the loop above does not check.
        if (!ParseDuration(w[4], v[4])) return "drag needs SECONDS from 0 to " + std::to_string(int(kMaxSeconds));
        Vec2 from{float(v[0]), screenH - float(v[1])}, to{float(v[2]), screenH - float(v[3])};
        engine_.input().QueuePress(from);
        StepFrame();
        // At least one move, even for 0 seconds, so the finger reaches its goal before it lifts.
        // Half a second at 1/60 s a frame gives 30 moves, and with the press and release 32
        // frames.
        long n = std::max(1L, long(std::ceil(v[4] / backend_.NextFrameSeconds() - 1e-9)));
        for (long i = 1; i <= n; ++i) {
            float t = float(i) / float(n);
            engine_.input().QueueMove(from + (to - from) * t);
            StepFrame();
        }
        engine_.input().QueueRelease(to);
        StepFrame();
        return {};
    }
    if (cmd == "drag-object") {
        // FROM and TO are names or paths as tap-object takes them; a name may hold
        // spaces, so the words are split where both halves name a shown object.
        if (w.size() < 3) return "drag-object needs FROM TO SECONDS";
        double secs;
        if (!ParseDuration(w.back(), secs)) return "drag-object needs SECONDS from 0 to " + FloatText(float(kMaxSeconds));
        GameObject* from = nullptr;
        GameObject* to = nullptr;
        // Tries each split until both halves are found. "Big Ball Red Box 1" fails as "Big" and
        // "Ball Red Box", then matches as "Big Ball" and "Red Box". The last word is the duration
        // and stays out of both halves.
        for (std::size_t k = 1; k + 1 < w.size() && !(from && to); ++k) {
            std::string a1, a2;
            for (std::size_t i = 0; i < k; ++i) a1 += (i ? " " : "") + w[i];
            for (std::size_t i = k; i + 1 < w.size(); ++i) a2 += (i > k ? " " : "") + w[i];
            from = engine_.Find(a1);
            to = engine_.Find(a2);
        }
        if (!from || !to) return "drag-object: " + a.rest + " does not name two shown objects";
        // Having no camera is treated as an error in the script and stops it; a place that cannot
        // be touched, below, is a failed expectation and lets it go on.
        if (!CameraFor(engine_, *from)) return "no camera shows " + from->name();
        if (!CameraFor(engine_, *to)) return "no camera shows " + to->name();
        // The finger goes down where a player could touch FROM and lifts over TO's centre.
        Vec2 p1, p2;
        std::string why;
        if (!TouchPoint(*from, true, p1, why) || !TouchPoint(*to, false, p2, why)) {
            Fail("line " + std::to_string(line) + ": drag-object " + a.rest + " failed: " + why);
            return {};
        }
        // TouchPoint's points already have y upwards, so they are queued without turning.
        engine_.input().QueuePress(p1);
        StepFrame();
        long n = std::max(1L, long(std::ceil(secs / backend_.NextFrameSeconds() - 1e-9)));
        for (long i = 1; i <= n; ++i) {
            // At i = n the fraction is 1, so the last move arrives at the goal before the release
            // there.
            engine_.input().QueueMove(p1 + (p2 - p1) * (float(i) / float(n)));
            StepFrame();
        }
        engine_.input().QueueRelease(p2);
        StepFrame();
        return {};
    }
    if (cmd == "tap-object" || cmd == "tap-object-if-shown") {
        if (w.empty()) return cmd + " needs an object name";
        // The whole rest of the line is the name, so blanks in it need no quotes.
        GameObject* g = engine_.Find(a.rest);
        // For what the game may or may not show (a revive offer depends on a video being
        // ready); a name no object has is a typo all the same.
        if (!g && cmd == "tap-object-if-shown") {
            if (!Names(a.rest)) return "no object of the scene is named " + a.rest;
            return {};
        }
        if (!g) return "no shown object named " + a.rest;
        if (!CameraFor(engine_, *g)) return "no camera shows " + a.rest;
        Vec2 at;
        std::string why;
        if (!TouchPoint(*g, true, at, why)) {
            Fail("line " + std::to_string(line) + ": " + cmd + " " + a.rest + " failed: " + why);
            return {};
        }
        // Tap turns y again, so it is turned back here: on a screen 600 high, 550 becomes 50 and
        // Tap queues 550.
        return Tap(at.x, screenH - at.y);
    }
    if (cmd == "type") {
        // The rest of the line as typed text, delivered in one frame; "\b" is a
        // Backspace and "\\" a backslash.
        std::string typed;
        for (std::size_t i = 0; i < a.rest.size(); ++i) {
            // Both characters of a pair are used up at once, so \\b gives a backslash and a plain
            // b, not a Backspace. A backslash before another letter, or at the end, stays as it
            // is.
            if (a.rest[i] == '\\' && i + 1 < a.rest.size() && (a.rest[i + 1] == 'b' || a.rest[i + 1] == '\\')) {
                typed += a.rest[i + 1] == 'b' ? '\b' : '\\';
                ++i;
            } else {
                typed += a.rest[i];
            }
        }
        engine_.input().QueueText(typed);
        StepFrame();
        return {};
    }
    if (cmd == "key") {
        if (auto e = need(1); !e.empty()) return e;
        KeyCode k;
        if (w[0] == "back") k = KeyCode::Escape;
        else if (w[0] == "left") k = KeyCode::LeftArrow;
        else if (w[0] == "right") k = KeyCode::RightArrow;
        else if (w[0] == "up") k = KeyCode::UpArrow;
        else if (w[0] == "down") k = KeyCode::DownArrow;
        else if (w[0] == "enter") k = KeyCode::Return;
        else return "key needs back, left, right, up, down or enter";
        // Down and up fall in different frames, so the key is held for one whole frame between
        // them.
        engine_.input().QueueKey(k, true);
        StepFrame();
        engine_.input().QueueKey(k, false);
        StepFrame();
        return {};
    }
    if (cmd == "hold-key") {
        // Held over game time, as a player holds A or D to tilt.
        if (auto e = need(2); !e.empty()) return e;
        KeyCode k;
        if (w[0] == "a") k = KeyCode::A;
        else if (w[0] == "d") k = KeyCode::D;
        else if (w[0] == "left") k = KeyCode::LeftArrow;
        else if (w[0] == "right") k = KeyCode::RightArrow;
        else if (w[0] == "space") k = KeyCode::Space;
        else return "hold-key needs a, d, left, right or space";
        double s;
        if (!ParseDuration(w[1], s)) return "hold-key needs a number of seconds from 0 to " + std::to_string(int(kMaxSeconds));
        engine_.input().QueueKey(k, true);
        // At least one frame, so 0 seconds is still a short press.
        const long n = std::max(1L, long(std::ceil(s / backend_.NextFrameSeconds() - 1e-9)));
        for (long i = 0; i < n && !engine_.quitRequested(); ++i) StepFrame();
        // Outside the loop, so the key is let go even when a quit request ends the hold early.
        engine_.input().QueueKey(k, false);
        StepFrame();
        return {};
    }
    if (cmd == "send") {
        // A name with blanks is written in double quotes.
        if (!a.rest.empty() && a.rest[0] == '"') {
            // Searched from the second character, past the opening quote. In "Big Ball" Jump 5
            // with the name quoted, the object is Big Ball, the method Jump and the argument the
            // int 5.
            const std::size_t close = a.rest.find('"', 1);
            if (close == std::string::npos) return "send: the object's name has no closing quote";
            const std::string object = a.rest.substr(1, close - 1);
            const std::string rest = Trim(a.rest.substr(close + 1));
            if (rest.empty()) return "send needs OBJECT METHOD [ARG]";
            const std::string method = rest.substr(0, rest.find_first_of(" \t"));
            const std::string argText = RestAfterWords(rest, 1);
            // No argument sends a default MessageArg, not an empty text. No frame is stepped here,
            // so effects that need one show only after a later command.
            engine_.SendMessageTo(object, method, argText.empty() ? MessageArg{} : ParseArg(argText));
            return {};
        }
        if (w.size() < 2) return "send needs OBJECT METHOD [ARG]";
        std::string argText = RestAfterWords(a.rest, 2);
        MessageArg arg = argText.empty() ? MessageArg{} : ParseArg(argText);
        engine_.SendMessageTo(w[0], w[1], arg);
        return {};
    }
    if (cmd == "load-scene") {
        if (auto e = need(1); !e.empty()) return e;
        int n;
        if (!ParseInt(w[0], n)) return "load-scene needs a build index";
        // Asked first, so a wrong index stops the script with a message before a load is
        // requested.
        if (!engine_.sceneTable().Has(n)) return "there is no scene with build index " + w[0];
        engine_.LoadScene(n);
        // One frame goes by before the next command.
        StepFrame();
        return {};
    }
    if (cmd == "set-pref") {
        // Two words are enough only for a string, which is how an empty one is stored.
        if (w.size() < 3 && !(w.size() == 2 && w[1] == "string")) return "set-pref needs KEY int|float|string VALUE";
        const std::string& key = w[0];
        const std::string& type = w[1];
        // Taken from the line rather than the words, so a string keeps its inner blanks. For a
        // number a second word is then an error: "5 6" is not an int.
        std::string value = RestAfterWords(a.rest, 2);
        if (type == "int") {
            int v;
            if (!ParseInt(value, v)) return "set-pref: " + value + " is not an int";
            engine_.prefs().SetInt(key, v);
        } else if (type == "float") {
            double v;
            if (!ParseDouble(value, v)) return "set-pref: " + value + " is not a float";
            engine_.prefs().SetFloat(key, float(v));
        } else if (type == "string") {
            engine_.prefs().SetString(key, value);
        } else {
            return "set-pref type must be int, float or string";
        }
        return {};
    }
    if (cmd == "expect-pref") {
        if (w.size() < 3) return "expect-pref needs KEY OP VALUE";
        const std::string& key = w[0];
        const std::string& op = w[1];
        std::string value = RestAfterWords(a.rest, 2);
        bool held = false;
        std::string actual;
        // A bad operator's message starts with "OP " and reads on after the command's name; the
        // others start with the key and get a colon.
        if (auto e = PrefHolds(key, op, value, held, actual); !e.empty())
            return (e.rfind("OP ", 0) == 0 ? "expect-pref " : "expect-pref: ") + e;
        if (!held) {
            failures_++;
            err_("line " + std::to_string(line) + ": expect-pref " + key + " " + op + " " + value +
                 " failed: actual " + actual);
        }
        return {};
    }
    if (cmd == "mark-pref") {
        if (auto e = need(1); !e.empty()) return e;
        long double v = 0;
        if (!NumericPref(w[0], v)) return "mark-pref: " + w[0] + " holds no number";
        // Marking a key again replaces its old mark, so later changes count from the newest one.
        marks_[w[0]] = v;
        return {};
    }
    if (cmd == "expect-pref-change") {
        if (auto e = need(3); !e.empty()) return e;
        auto mark = marks_.find(w[0]);
        if (mark == marks_.end()) return "expect-pref-change: " + w[0] + " was not marked (mark-pref)";
        double delta;
        // A number is tried first, so a marked key whose name reads as a number cannot be used in
        // this place.
        if (!ParseDouble(w[2], delta)) {
            // A marked key in place of the number: the change must be what that key held
            // when it was marked (a wallet that grows by the pool a run filled).
            auto by = marks_.find(w[2]);
            if (by == marks_.end()) return "expect-pref-change needs KEY OP NUMBER, or OP a marked KEY";
            delta = by->second;
        }
        bool known = false;
        long double now = 0;
        // A key that was marked but has since gone, or no longer holds a number, fails the
        // expectation and does not stop the script.
        const bool present = NumericPref(w[0], now);
        // Stored dates are large whole numbers: their difference is taken before it is
        // narrowed, so a change of one is still seen.
        const double change = double(now - mark->second);
        // Compare is skipped when no number is stored, which leaves known false; so the operator
        // is judged below only when present is true.
        const bool held = present && Compare(w[1], change, delta, known);
        if (present && !known) return "expect-pref-change OP must be one of == != < <= > >=";
        if (!held) {
            failures_++;
            err_("line " + std::to_string(line) + ": expect-pref-change " + w[0] + " " + w[1] + " " + w[2] +
                 " failed: " + (present ? "changed by " + NumberText(change) : "no number stored"));
        }
        return {};
    }
    if (cmd == "restart") {
        double s = 0;
        if (w.size() > 1 || (w.size() == 1 && (!ParseDouble(w[0], s) || s < 0 || s > kMaxClockMove)))
            return "restart takes SECONDS from 0 to 10000000000, or nothing";
        Quit();
        // The moment the next run is to start at: the clock as it stands after the quit, plus the
        // seconds given, or that same moment when none are.
        restartUnixSeconds_ = engine_.clock().UnixSeconds() + s;
        restartLine_ = line + 1;
        quit = true;
        return {};
    }
    if (cmd == "expect-file" || cmd == "expect-no-file") {
        if (w.size() != 1) return cmd + " needs one PATH inside the data folder";
        // The same rule as for resources: no absolute path and no "..", so the question stays
        // inside the data folder.
        if (!Resources::IsSafeRelative(w[0])) return cmd + ": " + w[0] + " is not a path inside the data folder";
        if (engine_.config().dataDir.empty()) return cmd + " needs --data-dir";
        std::error_code ec;
        const std::filesystem::path file = std::filesystem::path(engine_.config().dataDir) / w[0];
        // An empty file counts as not there, and so does one whose size cannot be read. The size
        // is asked only of a regular file.
        const bool there = std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > 0 && !ec;
        if (there != (cmd == "expect-file")) {
            failures_++;
            err_("line " + std::to_string(line) + ": " + cmd + " " + w[0] + " failed: the file is " +
                 (there ? "there" : "not there"));
        }
        return {};
    }
    if (cmd == "dump-texts") {
        if (w.empty()) return cmd + " needs a FILE";
        // Opened before the texts are collected; what the file held is dropped. The rest of the
        // line is its name, so it may hold blanks.
        std::ofstream out(a.rest, std::ios::trunc);
        if (!out) return "cannot write " + a.rest;
        // What a player reads, where the window puts it: every camera's texts in drawing order.
        for (const CameraView& view : CollectRenderList(engine_)) {
            for (const DrawItem& item : view.items) {
                if (item.kind != DrawItem::Kind::Text || item.text->text.empty() || item.text->color.a <= 0.001f)
                    continue;
                Rect r = TextScreenRect(item, *view.camera, engine_.screenHeight());
                if (item.clipped) {
                    // Only the part inside its clip is drawn.
                    const Camera& cam = *view.camera;
                    // The clip has only x and y, so its corners are projected at the text's own
                    // depth to land on the same plane.
                    const float z = item.world.m[3][2];
                    const Vec3 a = cam.WorldToScreenPoint({item.clip.x, item.clip.y, z});
                    const Vec3 b = cam.WorldToScreenPoint({item.clip.x + item.clip.width, item.clip.y + item.clip.height, z});
                    // Built from the smaller and larger of the two corners, since projection may
                    // swap them. With a height of 600 and corners at y 100 and 300, the top edge
                    // is 300 and the height 200.
                    const Rect cut{std::min(a.x, b.x), screenH - std::max(a.y, b.y), std::fabs(b.x - a.x),
                                   std::fabs(b.y - a.y)};
                    r = ClipRect::Intersect(r, cut);
                }
                // A text with no width is left out. Height is asked only after a clip, which may
                // have cut the text away from above or below.
                if (r.width <= 0 || (item.clipped && r.height <= 0)) continue;
                out << item.text->gameObject().Path() << '\t' << EscapeLine(item.text->text) << '\t'
                    << std::lround(r.x) << ' ' << std::lround(r.y) << ' ' << std::lround(r.width) << ' '
                    << std::lround(r.height) << '\n';
            }
        }
        // Writes are buffered, so a full disk may show only when they are forced out; without the
        // flush it would go unnoticed.
        if (!out.flush()) return "cannot write " + a.rest;
        return {};
    }
    if (cmd == "dump-prefs" || cmd == "dump-objects") {
        if (w.empty()) return cmd + " needs a FILE";
        std::ofstream out(a.rest, std::ios::trunc);
        if (!out) return "cannot write " + a.rest;
        if (cmd == "dump-prefs") {
            for (const auto& e : engine_.prefs().Entries()) {
                // One entry a line: key, type and value with tabs between. A string is escaped so
                // that a tab or line break in it cannot split the entry.
                out << e.key << '\t';
                switch (e.type) {
                    case Prefs::Type::Int: out << "int\t" << e.intValue; break;
                    case Prefs::Type::Float: out << "float\t" << FloatText(e.floatValue); break;
                    case Prefs::Type::String: out << "string\t" << EscapeLine(e.stringValue); break;
                }
                out << '\n';
            }
        } else {
            for (const GameObject* r : engine_.Roots()) CollectPaths(r, out);
        }
        if (!out.flush()) return "cannot write " + a.rest;
        return {};
    }
    // Added commands follow the same rule as built-in ones: the text they return is an error and
    // stops the script.
    if (auto it = extra_.find(cmd); it != extra_.end()) return it->second(a);
    return "unknown command " + cmd;
}

}  // namespace engine
