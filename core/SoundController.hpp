#pragma once
// The sound bank: one audio source per sound id, on an object that survives scene
// loads. Every part plays, loops and stops sounds through `sc`. While the
// microphone records the bank starts nothing, and `soundOn()` tells the pet's
// animation driver whether a sound is playing so that listening does not start
// over one.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class AudioSource;
}

class SoundController : public engine::Component {
public:
    // Ids run 0..kBankSize-1; a source list longer than that is cut.
    static constexpr int kBankSize = 100;
    // The wheel of fortune's spin loop, which the stop-all operations leave alone.
    static constexpr int kWheelSpinLoop = 97;
    // The sounds of the pet's animations, stopped before its looping voice starts.
    static constexpr std::array<int, 27> kPetVoiceIds = {1,  2,  3,  4,  10, 11, 12, 13, 14, 15, 16, 20, 22, 25,
                                                          26, 27, 29, 41, 45, 46, 47, 48, 49, 50, 51, 52, 53};

    // One row of the bank table (resources/Sounds/bank.xml).
    struct Entry {
        int id = 0;
        std::string clip;  // file under Sounds/, without extension
        bool loop = false;
        float volume = 1;
    };
    // Reads the bank table. Rows with a bad id or clip name are left out with a
    // log line; volumes are clamped to 0..1; a later row of the same id wins.
    static std::vector<Entry> ParseBank(std::string_view xml);

    static SoundController* sc;

    SoundController();

    std::vector<engine::AudioSource*> Sounds;  // by sound id; entries may be empty
    // The main scene's microphone control's recording flag, when there is one.
    const bool* miccc = nullptr;
    bool applicationFocused = true;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void PlaySound(int soundIndex);
    void PlayLoopSound(int soundIndex);
    void StopLoopSound(int soundIndex);
    void StopSounds();
    void StopAllSounds() { StopSounds(); }
    void StopCharacterSounds();

    // A one-shot is within its clip's length, or a loop was started and not stopped.
    bool soundOn() const;

    // Every id asked to play (one-shot or loop) and whether a clip started, oldest
    // first and bounded, so tests and the scenario dumps can tell what was heard.
    struct Played {
        int id;
        bool loop;
        bool started;
    };
    const std::vector<Played>& history() const { return history_; }

private:
    engine::AudioSource* Source(int id);
    bool Recording() const { return miccc && *miccc; }
    void Note(int id, bool loop, bool started);

    double busyUntil_ = 0;  // real seconds since start
    bool loopOn_ = false;
    std::array<bool, kBankSize> warned_{};
    std::vector<Played> history_;
};
