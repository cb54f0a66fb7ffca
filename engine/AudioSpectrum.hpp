#pragma once
// Signal helpers shared by the sound outputs that have no device of their own to measure:
// a clip read back as an output would have played it, and a windowed magnitude spectrum.
#include "engine/AudioClip.hpp"

namespace engine {

// The rate at which outputs without a device pretend to play.
constexpr int kNominalOutputRate = 48000;

// The last `count` samples of one channel that a voice at `timeSeconds` into `clip` has
// produced at `pitch`, oldest first, at `outputRate`, scaled by `gain`, added to out.
// Before the clip's start (and, without loop, after its end) it adds nothing.
void MixClipBackward(const AudioClip& clip, double timeSeconds, float pitch, bool loop, float gain, int outputRate,
                     float* out, int count, int channel);

// `count` magnitude bins from 0 Hz to half the rate, from a Blackman-Harris windowed FFT of
// the 2 * count samples in signal; a full-scale sine on a bin reads 1. count must be a power
// of two; otherwise out is zeros.
void MagnitudeSpectrum(const float* signal, int count, float* out);

}  // namespace engine
