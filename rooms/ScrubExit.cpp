/*
 * Compares the animator's state with the previous frame's and sends ScrubFinished once per exit.
 */
#include "rooms/ScrubExit.hpp"

#include "engine/Animator.hpp"
#include "engine/Engine.hpp"

void ScrubExit::LateUpdate() {
    if (!animator) return;
    const bool in = animator->currentState() == state;
    if (inState_ && !in) engine().SendMessageTo("Controller", "ScrubFinished");
    inState_ = in;
}
