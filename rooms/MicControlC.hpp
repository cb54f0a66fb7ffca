#pragma once
// The microphone side of listen-and-repeat: capture into a looping clip played silently
// by this object's audio source so its loudness can be measured, the loudness gate while
// the pet listens, recording while the speaker keeps talking (one-second check windows,
// seven seconds at most), and the playback of the speech at a higher pitch.
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.hpp"
#include "engine/Component.hpp"
#include "engine/Task.hpp"

namespace engine {
class AudioSource;
}
class slusanjeIsmaranje;

class MicControlC : public engine::Component {
public:
    static constexpr float kListenSeconds = 3.0f;
    static constexpr float kListenDelay = 0.5f;
    static constexpr float kRecordLimit = 7.0f;
    static constexpr float kCheckWindow = 1.0f;
    static constexpr float kPlaybackPitch = 1.4f;
    static constexpr int kClipSeconds = 10;
    // How long the first captured sample may take before listening gives up (real seconds).
    static constexpr float kFirstSampleTimeout = 1.0f;
    // Kept before the first loud measurement and after the last one, so the playback
    // neither clips the speech's onset nor its fading end.
    static constexpr float kSpeechMargin = 0.2f;
    static constexpr float kSilentDb = -80.0f;

    std::string selectedDevice;
    int minFreq = 0, maxFreq = 0;
    float sensitivity = 100;
    float sourceVolume = 80;
    int amountSamples = 256;
    float loudness = 0;
    float PragCula = 50;
    bool slusha = false;
    bool snima = false;
    bool Provera = false;
    bool cuo = false;
    bool prestaoSnimanje = false;
    float Vreme = 0;
    slusanjeIsmaranje* SlushanjeSkripta = nullptr;
    // The monitoring and playback source; the mixer group it plays through is
    // "PricanjeVolume" (-80 silences it, 0 makes it heard).
    engine::AudioSource* source = nullptr;

    MicControlC();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void ProveriSlushanje();
    void Snimaj();
    bool VratiDaLiSnima() const { return snima; }

    float PricanjeVolume() const;
    void SetPricanjeVolume(float db);

    // Whether the platform lists a microphone; without one it says so in the log once.
    static bool HasDevice();

    // The recorded speech as captured-frame numbers since capture began: [begin, end).
    long speechBegin() const { return speechBegin_; }
    long speechEnd() const { return speechEnd_; }
    // The clip being played back (the speech alone), once recording has ended.
    const engine::AudioClipPtr& speech() const { return speech_; }

    // Frames [begin, end) of a looping capture clip after `captured` frames were written
    // into it; the part that a wrap already overwrote is left out.
    static engine::AudioClipPtr CutSpeech(const engine::AudioClip& ring, long captured, long begin, long end);

private:
    mutable std::vector<float> loudnessBuffer_;
    engine::Task Slushanje();
    engine::Task CheckWindow();
    engine::Task Limit();
    bool Capturing() const { return capturing_; }
    void StopMicrophone();
    void EndRecording();
    void TrackCapture();
    float MeasureLoudness() const;

    bool capturing_ = false;
    std::shared_ptr<engine::AudioClip> ring_;
    long captured_ = 0;
    int lastPosition_ = 0;
    long heardAt_ = 0;
    long lastLoudAt_ = 0;
    long speechBegin_ = 0;
    long speechEnd_ = 0;
    engine::AudioClipPtr speech_;
};
