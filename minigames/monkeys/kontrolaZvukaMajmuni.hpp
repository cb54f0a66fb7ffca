#pragma once
// The monkeys game's own sounds by id: 0 music (looping), 1 button, 2 banana
// thrown, 3 monkey hit, 4 game over, 5 monkey shrunk, 7 bomb loaded, 8 monkey
// restored. A sound already playing is not started again; a paused one goes on
// from where it was.
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class AudioSource;
}

class kontrolaZvukaMajmuni : public engine::Component {
public:
    static constexpr int kMuzika = 0, kDugme = 1, kBacanje = 2, kPogodak = 3, kKraj = 4, kSmanjen = 5, kBomba = 7,
                         kVracen = 8;
    std::vector<engine::AudioSource*> Zvuci;

    kontrolaZvukaMajmuni();
    void Play(int id);
    void stop(int id);
    void pause(int id);
    void MuzikaPitch(float pitch);
    void MuzikaVolume(float volume);
    bool svira(int id) const;
    // Whether the music is paused (not stopped) now.
    bool muzikaPauzirana() const { return pauziran_.size() > kMuzika && pauziran_[kMuzika]; }

private:
    engine::AudioSource* At(int id) const;
    std::vector<bool> pauziran_;
};
