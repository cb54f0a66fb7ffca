/*
 * Turns raw input into a direction while keeping the snake from reversing onto itself. Arrows and
 * buttons yield nothing on the axis of the last step, a tap can only choose a side across the
 * current direction, and a swipe falls back to its minor axis when the dominant one would reverse.
 */
#include "minigames/snake/SnakeControls.hpp"

#include <cmath>

namespace SnakeControls {

namespace {
bool Horizontal(Smer d) { return d == SnakeBoard::Desno || d == SnakeBoard::Levo; }
Smer Reverse(Smer d) {
    switch (d) {
        case SnakeBoard::Desno: return SnakeBoard::Levo;
        case SnakeBoard::Levo: return SnakeBoard::Desno;
        case SnakeBoard::Gore: return SnakeBoard::Dole;
        case SnakeBoard::Dole: break;
    }
    return SnakeBoard::Gore;
}
}  // namespace

bool SameAxis(Smer a, Smer b) { return Horizontal(a) == Horizontal(b); }

std::optional<Smer> FromArrows(bool right, bool down, bool left, bool up, Smer lastStep) {
    std::optional<Smer> first;
    if (right) first = SnakeBoard::Desno;
    else if (down) first = SnakeBoard::Dole;
    else if (left) first = SnakeBoard::Levo;
    else if (up) first = SnakeBoard::Gore;
    if (!first || SameAxis(*first, lastStep)) return std::nullopt;
    return first;
}

std::optional<Smer> FromButton(std::string_view name, Smer lastStep) {
    std::optional<Smer> d;
    if (name == "Desno") d = SnakeBoard::Desno;
    else if (name == "Levo") d = SnakeBoard::Levo;
    else if (name == "Gore") d = SnakeBoard::Gore;
    else if (name == "Dole") d = SnakeBoard::Dole;
    if (!d || SameAxis(*d, lastStep)) return std::nullopt;
    return d;
}

Smer FromTap(float tapX, float tapY, float headX, float headY, Smer current) {
    // A tap exactly level with the head counts as Dole, or as Levo when the snake moves
    // vertically.
    if (Horizontal(current)) return tapY > headY ? SnakeBoard::Gore : SnakeBoard::Dole;
    return tapX > headX ? SnakeBoard::Desno : SnakeBoard::Levo;
}

Smer FromSwipe(float dx, float dy, Smer lastStep) {
    const Smer h = dx >= 0 ? SnakeBoard::Desno : SnakeBoard::Levo;
    const Smer v = dy >= 0 ? SnakeBoard::Gore : SnakeBoard::Dole;
    const bool horizontal = std::fabs(dx) > std::fabs(dy);
    const Smer dominant = horizontal ? h : v;
    const Smer minor = horizontal ? v : h;
    // With lastStep Desno, a swipe of (-30, 10) is dominantly Levo, the reverse, so Gore is
    // returned; a swipe along lastStep returns that same direction.
    return dominant == Reverse(lastStep) ? minor : dominant;
}

}  // namespace SnakeControls
