#pragma once
// The save screen under the second name the saver calls it by ("14SaveGameEkran"):
// a child of the screen that passes the saver's refresh on.
#include "engine/Component.hpp"

class SaveGameFullScreenInterface;

class SaveGameScreenAlias : public engine::Component {
public:
    SaveGameScreenAlias();
    SaveGameFullScreenInterface* screen = nullptr;
    void OsveziEkran();
};
