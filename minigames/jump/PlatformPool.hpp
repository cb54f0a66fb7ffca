#pragma once
// A holder of objects made with the scene: taking one switches a free child on
// at a place, and it is free again once switched off. A holder whose children
// are all in use takes one more child rather than leave a place empty (an
// empty place can open a gap no bounce crosses), so it only ever holds as many
// as were in use at once; nothing is destroyed during play.
#include <string>
#include <vector>

struct PoolSlot {
    bool active = false;
    float x = 0.0f;
    float y = 0.0f;
    // Armed to vanish by itself (vanishing platforms only).
    bool UgasiSe = false;
    // The move animation's speed (speeding-up kinds grow it on every reuse).
    float speed = 1.0f;
    // Counts the placements, so a scene can tell a slot taken again at once from one left standing.
    unsigned placed = 0;
};

class PlatformPool {
public:
    PlatformPool(std::string name, int size);

    const std::string& name() const { return name_; }
    int size() const { return static_cast<int>(slots_.size()); }
    int inUse() const;
    // How many children were added because every one was in use.
    int grown() const { return grown_; }

    // Switches the first free child on at (x, y), a new child when every one
    // is in use; returns its index.
    int NamestiNaPoziciji(float x, float y);
    void SwitchOff(int index);
    // Frees every child lying wholly below this height (left the view).
    void ReleaseBelow(float height);

    PoolSlot& slot(int index) { return slots_.at(static_cast<std::size_t>(index)); }
    const PoolSlot& slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }
    const std::vector<PoolSlot>& slots() const { return slots_; }

private:
    std::string name_;
    std::vector<PoolSlot> slots_;
    int grown_ = 0;
};
