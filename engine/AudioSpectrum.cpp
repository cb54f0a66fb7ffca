#include "engine/AudioSpectrum.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace engine {

namespace {

void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / double(len);
        const std::complex<double> wlen(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wlen;
            }
        }
    }
}

}  // namespace

void MixClipBackward(const AudioClip& clip, double timeSeconds, float pitch, bool loop, float gain, int outputRate,
                     float* out, int count, int channel) {
    const long frames = clip.Frames();
    if (frames <= 0 || count <= 0 || outputRate <= 0 || clip.frequency <= 0 || channel < 0) return;
    const double step = double(std::fabs(pitch)) * clip.frequency / outputRate;
    const double now = timeSeconds * clip.frequency;
    // The channel read is chosen once, not per sample (this runs every frame while the pet listens).
    const float* data = clip.samples.data();
    const std::size_t stride = std::size_t(clip.channels);
    const bool heard = channel < clip.channels || clip.channels == 1;
    const std::size_t offset = channel < clip.channels ? std::size_t(channel) : 0;
    auto sample = [&](long frame) { return heard ? data[std::size_t(frame) * stride + offset] : 0.0f; };
    for (int j = 0; j < count; ++j) {
        double pos = now - double(count - 1 - j) * step;
        if (loop && !(pos >= 0 && pos < double(frames))) {
            // Only a position outside the clip needs wrapping (fmod is the costly part).
            pos = std::fmod(pos, double(frames));
            if (pos < 0) pos += double(frames);
            if (pos >= double(frames)) pos = 0;
        }
        else if (pos < 0 || pos > double(frames - 1)) continue;
        const long a = long(pos);
        // a is inside the clip here, so the next frame wraps only at the clip's end.
        const long b = loop ? (a + 1 < frames ? a + 1 : 0) : std::min(a + 1, frames - 1);
        const double f = pos - double(a);
        out[j] += gain * float((1.0 - f) * sample(a) + f * sample(b));
    }
}

void MagnitudeSpectrum(const float* signal, int count, float* out) {
    if (!out || count <= 0) return;
    std::fill_n(out, count, 0.0f);
    if ((count & (count - 1)) != 0 || !signal) return;
    const std::size_t size = std::size_t(2 * count);
    std::vector<std::complex<double>> bins(size);
    double windowSum = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        // Four-term Blackman-Harris: side lobes below -92 dB, so a loud tone does not smear
        // into the bins a visualiser shows as quiet.
        const double x = 2.0 * std::numbers::pi * double(i) / double(size - 1);
        const double w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
        windowSum += w;
        bins[i] = std::complex<double>(double(signal[i]) * w, 0.0);
    }
    Fft(bins);
    const double scale = 2.0 / windowSum;
    for (int k = 0; k < count; ++k) out[k] = float(std::abs(bins[std::size_t(k)]) * (k == 0 ? scale / 2 : scale));
}

}  // namespace engine
