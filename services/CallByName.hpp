#pragma once
// Reaches an operation of another part by its name, also on a hidden object.
// Used where the part on the other side may not offer the operation yet (the
// pet's driver, the sound bank, the catalogues): a name nobody takes is skipped,
// exactly as a message to a missing object is.
#include <string_view>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"

namespace ui {

inline bool CallByName(engine::Component* c, std::string_view method, const engine::MessageArg& arg = {}) {
    return c && !c->destroyed() && c->Receive(method, arg);
}

inline bool CallByName(engine::GameObject* g, std::string_view method, const engine::MessageArg& arg = {}) {
    if (!g || g->destroyed()) return false;
    bool taken = false;
    for (const auto& c : g->components())
        if (!c->destroyed()) taken = c->Receive(method, arg) || taken;
    return taken;
}

}  // namespace ui
