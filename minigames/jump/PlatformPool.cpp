/*
 * Keeps slots in a list that only grows: placing reuses the lowest free index, and an index stays
 * valid because slots are never erased.
 */
#include "minigames/jump/PlatformPool.hpp"

#include <algorithm>

PlatformPool::PlatformPool(std::string name, int size)
    : name_(std::move(name)), slots_(static_cast<std::size_t>(std::max(0, size))) {}

int PlatformPool::inUse() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const PoolSlot& s) { return s.active; }));
}

int PlatformPool::NamestiNaPoziciji(float x, float y) {
    std::size_t i = 0;
    while (i < slots_.size() && slots_[i].active) ++i;
    if (i == slots_.size()) {
        // Growing may move the vector's storage, so a PoolSlot reference taken earlier can dangle
        // afterwards; hold the index across placements instead.
        slots_.emplace_back();
        ++grown_;
    }
    PoolSlot& s = slots_[i];
    s.active = true;
    s.x = x;
    s.y = y;
    s.UgasiSe = false;
    ++s.placed;
    return static_cast<int>(i);
}

void PlatformPool::SwitchOff(int index) {
    if (index < 0 || index >= size()) return;
    slots_[static_cast<std::size_t>(index)].active = false;
    slots_[static_cast<std::size_t>(index)].UgasiSe = false;
}

void PlatformPool::ReleaseBelow(float height) {
    for (auto& s : slots_)
        if (s.active && s.y < height) {
            s.active = false;
            s.UgasiSe = false;
        }
}
