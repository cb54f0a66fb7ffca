/*
 * Drives one listen-and-repeat round as a small state machine over the flags slusha (waiting for a
 * loud sound) and snima (recording). Slushanje opens the microphone and waits; Update measures
 * loudness each frame and reports a sound to SlushanjeSkripta. Snimaj then records on the same
 * running capture until CheckWindow finds a silent second or Limit expires, and both finish in
 * EndRecording. Positions are kept as frames counted since capture began, so they keep growing
 * when the ring clip wraps; TrackCapture maintains that count and CutSpeech maps it back into the
 * ring.
 */
#include "rooms/MicControlC.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/SoundController.hpp"
#include "engine/AudioSource.hpp"
#include "engine/AudioSpectrum.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "rooms/slusanjeIsmaranje.hpp"

using engine::Microphone;

namespace {
bool noDeviceLogged = false;
}

MicControlC::MicControlC() {
    Expose("ProveriSlushanje", &MicControlC::ProveriSlushanje);
    Expose("Snimaj", &MicControlC::Snimaj);
}

void MicControlC::Awake() {
    if (!source) source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) source = gameObject().AddComponent<engine::AudioSource>();
    // The sound bank starts nothing while this records.
    if (SoundController::sc && !SoundController::sc->miccc) SoundController::sc->miccc = &snima;
}

void MicControlC::OnDestroy() {
    // Without this the controller would keep a pointer into a destroyed object. The comparison
    // keeps another instance's pointer intact.
    if (SoundController::sc && SoundController::sc->miccc == &snima) SoundController::sc->miccc = nullptr;
}

bool MicControlC::HasDevice() {
    if (!Microphone::devices().empty()) return true;
    if (!noDeviceLogged) {
        noDeviceLogged = true;
        engine::Log::Info("listening: no microphone, the pet does not listen");
    }
    return false;
}

void MicControlC::OnEnable() {
    // Repeated here for the case that the controller did not exist yet when Awake ran.
    if (SoundController::sc && !SoundController::sc->miccc) SoundController::sc->miccc = &snima;
    if (source) {
        source->pitch = 1;
        source->loop = true;
        source->mute = false;
    }
    SetPricanjeVolume(kSilentDb);
    std::vector<std::string> devices = Microphone::devices();
    // An empty list has no first device: listening then ends at once (HasDevice logs why).
    selectedDevice = devices.empty() ? std::string() : devices.front();
    minFreq = maxFreq = 0;
    if (!devices.empty()) engine().microphone().GetDeviceCaps(selectedDevice, minFreq, maxFreq);
    // With both limits at 0 there is no usable rate, and maxFreq is what Microphone::Start
    // receives.
    if (minFreq == 0 && maxFreq == 0) maxFreq = 44100;
}

void MicControlC::OnDisable() {
    StopMicrophone();
    StopTask("Slushanje");
    StopTask("CheckWindow");
    StopTask("Limit");
    // The tasks are stopped before the flags are cleared, so none of them can act on a half-reset
    // state or report a result.
    slusha = snima = Provera = cuo = prestaoSnimanje = false;
    SetPricanjeVolume(kSilentDb);
}

float MicControlC::PricanjeVolume() const { return source ? source->mixerGroupDb : kSilentDb; }

void MicControlC::SetPricanjeVolume(float db) {
    if (!source) return;
    source->mixerGroupDb = std::clamp(db, kSilentDb, 20.0f);
    source->Apply();
}

void MicControlC::ProveriSlushanje() {
    StopTask("Slushanje");
    StartTask("Slushanje", Slushanje());
}

engine::Task MicControlC::Slushanje() {
    // A ten-second capture clip is large: make room for it first.
    engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitSeconds(kListenDelay);
    // Start the microphone.
    std::shared_ptr<engine::AudioClip> clip;
    if (!selectedDevice.empty() && HasDevice()) clip = Microphone::Start(selectedDevice, true, kClipSeconds, maxFreq);
    else HasDevice();
    if (!clip || clip->Frames() <= 0) {
        if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
        co_return;
    }
    ring_ = clip;
    capturing_ = true;
    captured_ = 0;
    lastPosition_ = 0;
    heardAt_ = lastLoudAt_ = speechBegin_ = speechEnd_ = 0;
    speech_.reset();
    // The source starts once the first sample is there; a device that never delivers one
    // ends the listening instead of holding the pet forever.
    const double giveUp = engine().time().realtimeSinceStartup + kFirstSampleTimeout;
    // Position 0 means that no sample has arrived. The deadline uses real time, so a changed time
    // scale does not stretch it.
    while (Microphone::GetPosition(selectedDevice) < 1) {
        if (engine().time().realtimeSinceStartup >= giveUp) {
            engine::Log::Warning("listening: the microphone delivered nothing within ", kFirstSampleTimeout, " s");
            StopMicrophone();
            if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
            co_return;
        }
        co_await engine::NextFrame();
    }
    TrackCapture();
    if (source) {
        source->clip = ring_;
        source->loop = true;
        source->pitch = 1;
        source->Play();
    }
    SetPricanjeVolume(kSilentDb);
    slusha = true;
    co_await engine::WaitSeconds(kListenSeconds);
    // If Update heard something, slusha is already false and the microphone is left running,
    // because the recording continues on this capture. Only an unbroken silence closes it here.
    if (slusha) {
        slusha = false;
        StopMicrophone();
        if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
    }
}

void MicControlC::StopMicrophone() {
    if (source) source->Stop();
    if (capturing_) {
        // The last frames are counted before End, while the device can still report its position.
        TrackCapture();
        Microphone::End(selectedDevice);
        capturing_ = false;
    }
    SetPricanjeVolume(0);
}

void MicControlC::TrackCapture() {
    if (!capturing_ || !ring_) return;
    const int frames = ring_->Frames();
    const int position = Microphone::GetPosition(selectedDevice);
    if (frames <= 0 || position < 0 || position > frames) return;
    // Adding the ring length before the modulo handles a wrap: with 441000 frames, going from
    // 440000 to 1000 gives 2000 new frames. A full lap between two calls would go uncounted, so
    // this must run more often than the clip's length.
    captured_ += (position - lastPosition_ + frames) % frames;
    lastPosition_ = position;
}

float MicControlC::MeasureLoudness() const {
    if (!source || amountSamples <= 0) return 0;
    // Measured every frame while the pet listens: the buffer is kept, not made anew.
    std::vector<float>& out = loudnessBuffer_;
    out.resize(std::size_t(std::min(amountSamples, 8192)));
    source->GetOutputData(out.data(), int(out.size()), 0);
    double sum = 0;
    for (float v : out) sum += std::fabs(v);
    // The result is the mean absolute sample, scaled. With the defaults, a mean of 0.1 gives 0.1 *
    // 100 * 80 / 10 = 80, above the threshold of 50; a mean of 0.0625 just reaches 50 and is not
    // loud.
    return float(sum / double(out.size())) * sensitivity * sourceVolume / 10.0f;
}

void MicControlC::Update() {
    sourceVolume = std::clamp(sourceVolume, 0.0f, 100.0f);
    // The source is touched only when the volume really changed.
    if (source && source->volume != sourceVolume / 100.0f) {
        source->volume = sourceVolume / 100.0f;
        source->Apply();
    }
    // Counted before the loudness test, so heardAt_ and lastLoudAt_ are stamped with this frame's
    // position.
    TrackCapture();
    // Loudness only decides something while the pet listens or records.
    loudness = (slusha || snima) ? MeasureLoudness() : 0.0f;
    const bool loud = loudness > PragCula;
    if (slusha && loud) {
        // Cleared before the callback, so one sound is reported once and the listening timeout
        // finds nothing to do.
        slusha = false;
        heardAt_ = lastLoudAt_ = captured_;
        if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(true);
    }
    if (snima && loud) lastLoudAt_ = captured_;
    // The first loud frame settles the current window; Provera stays false until CheckWindow opens
    // the next one.
    if (snima && Provera && loud) {
        Provera = false;
        cuo = true;
    }
}

// Starts no capture of its own: it relies on the one Slushanje left running. Sounds already
// playing are stopped first, so they are not recorded as speech.
void MicControlC::Snimaj() {
    if (SoundController::sc) SoundController::sc->StopSounds();
    snima = true;
    prestaoSnimanje = false;
    Vreme = float(engine().time().time);
    StopTask("Limit");
    StartTask("Limit", Limit());
    StopTask("CheckWindow");
    StartTask("CheckWindow", CheckWindow());
}

engine::Task MicControlC::Limit() {
    co_await engine::WaitSeconds(kRecordLimit);
    EndRecording();
}

engine::Task MicControlC::CheckWindow() {
    // Each window starts with cuo false and needs one loud frame to earn another. Speech that
    // stops at 2.3 s passes the third window, and the recording ends at about 4 s.
    while (!prestaoSnimanje) {
        Provera = true;
        cuo = false;
        co_await engine::WaitSeconds(kCheckWindow);
        Provera = false;
        if (prestaoSnimanje) co_return;
        if (!cuo) {
            EndRecording();
            co_return;
        }
    }
}

engine::AudioClipPtr MicControlC::CutSpeech(const engine::AudioClip& ring, long captured, long begin, long end) {
    const long frames = ring.Frames();
    const int ch = std::max(1, ring.channels);
    end = std::min(end, captured);
    // Older frames are gone once the ring wraps. With 100 frames, 250 captured and a request for
    // 120 to 230, begin rises to 150, which lies at index 50, and 80 frames are copied.
    begin = std::max({begin, 0L, captured - frames});
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Speech";
    clip->channels = ch;
    clip->frequency = ring.frequency;
    // An empty range still yields a valid clip with no samples, so the caller tests Frames()
    // instead of null.
    if (frames <= 0 || end <= begin) return clip;
    clip->samples.reserve(std::size_t(end - begin) * std::size_t(ch));
    for (long f = begin; f < end; ++f) {
        const std::size_t at = std::size_t(f % frames) * std::size_t(ch);
        clip->samples.insert(clip->samples.end(), ring.samples.begin() + long(at), ring.samples.begin() + long(at) + ch);
    }
    return clip;
}

void MicControlC::EndRecording() {
    // The window and the limit can both arrive here; the first one wins and the second returns.
    if (prestaoSnimanje || !snima) return;
    prestaoSnimanje = true;
    snima = false;
    TrackCapture();
    // Only the speech is played: from a little before the first loud moment to a little
    // after the last, taken out of the ring before a later wrap could overwrite it.
    const long margin = ring_ ? long(kSpeechMargin * float(ring_->frequency)) : 0;
    speechBegin_ = std::max(0L, heardAt_ - margin);
    speechEnd_ = std::min(captured_, lastLoudAt_ + margin);
    if (ring_) {
        speech_ = CutSpeech(*ring_, captured_, speechBegin_, speechEnd_);
        // Raised by the same bound as in CutSpeech, so speechBegin() matches the first frame
        // really kept.
        speechBegin_ = std::max({speechBegin_, 0L, captured_ - long(ring_->Frames())});
    }
    StopMicrophone();
    const float length = speech_ ? float(speech_->Length()) : 0.0f;
    if (source && speech_ && speech_->Frames() > 0) {
        source->mute = false;
        source->clip = speech_;
        source->loop = false;
        source->pitch = kPlaybackPitch;
        SetPricanjeVolume(0);
        source->Play();
    }
    SetPricanjeVolume(0);
    // The higher pitch shortens playback: 2.8 s of speech lasts 2 s at 1.4. With no speech the
    // length is 0 and the task is still started, so the other script is not left waiting.
    if (SlushanjeSkripta) SlushanjeSkripta->StartTask("CekajGovor", SlushanjeSkripta->CekajGovor(length / kPlaybackPitch));
}
