#pragma once
// How the player's input becomes a direction for the snake: the arrow keys, the
// on-screen buttons, a tap beside the head and a swipe over the board.
#include <optional>
#include <string_view>

#include "minigames/snake/SnakeBoard.hpp"

namespace SnakeControls {

using Smer = SnakeBoard::Smer;

// Whether two directions lie on one axis (the same or the reverse).
bool SameAxis(Smer a, Smer b);
// Held arrows looked at in the order right, down, left, up; the first held one
// decides, and it does nothing when it lies on the axis of the last step.
std::optional<Smer> FromArrows(bool right, bool down, bool left, bool up, Smer lastStep);
// The on-screen buttons "Desno", "Levo", "Gore", "Dole"; refused on the last step's axis.
std::optional<Smer> FromButton(std::string_view name, Smer lastStep);
// A tap beside the head, in world units: across the snake's current direction,
// toward the side of the head's cell centre the tap lies on.
Smer FromTap(float tapX, float tapY, float headX, float headY, Smer current);
// A swipe in screen pixels (y grows upward): the dominant axis, unless that is the
// reverse of the last step, then the minor one.
Smer FromSwipe(float dx, float dy, Smer lastStep);

}  // namespace SnakeControls
