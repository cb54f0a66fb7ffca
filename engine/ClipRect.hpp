#pragma once
// Cuts what is drawn of an object and everything under it to a rectangle, and keeps
// a touch outside that rectangle from reaching their colliders: a scrolling list
// shows, and answers, only what lies inside its window. Rectangles inside one
// another cut to their common part.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class GameObject;

class ClipRect : public Component {
public:
    Vec2 center{};     // in the object's own units
    Vec2 size{1, 1};

    // The rectangle in world x and y (the bounds of its corners when turned).
    Rect WorldRect() const;

    // The part of the world that what `g` draws is cut to, when a shown clip holds it.
    static bool Over(const GameObject& g, Rect& clip);
    // The common part of two rectangles (empty, width or height zero, when they miss).
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
