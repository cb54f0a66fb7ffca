#pragma once
// The sound bank: audio sources by sound id. Reached through `sc`.
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class AudioSource;
}

class SoundController : public engine::Component {
public:
    static SoundController* sc;

    std::vector<engine::AudioSource*> Sounds;  // by sound id; entries may be empty

    void Awake() override;
    void OnDestroy() override;
    void PlaySound(int soundIndex);
    void PlayLoopSound(int soundIndex);
    void StopLoopSound(int soundIndex);

    // Ids asked for, oldest first, so a scene without clips still shows what it asked.
    std::vector<int> played;
    std::vector<int> stopped;

private:
    engine::AudioSource* Source(int id) const;
};
