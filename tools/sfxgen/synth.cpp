/*
 * Renders tones and noise as doubles at kSampleRate and turns the finished mix into 16-bit
 * samples. A recipe takes a zeroed buffer from Silence, lets the two Add overloads sum into it,
 * then calls Finish after the last Add, because Finish filters, fades and scales the whole mix;
 * ToPcm16 rounds the result. Oscillator phase, filter memory and noise state start afresh in each
 * Add, so no call depends on an earlier one except through the buffer.
 */
#include "tools/sfxgen/synth.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

int SampleIndex(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// The stages multiply, so the release fades from whatever level the decay has reached. With attack
// 0.002, decay 0.07, release 0.03 and duration 0.175, t = 0.072 gives exp(-1), about 0.37, and t =
// 0.16 gives half the decayed level. A stage of zero is skipped, which also avoids dividing by
// zero.
double EnvelopeAt(const Envelope& e, double t, double duration) {
    double level = e.attack > 0 ? std::min(t / e.attack, 1.0) : 1.0;
    if (e.decay > 0) level *= std::exp(-std::max(t - e.attack, 0.0) / e.decay);
    if (e.release > 0) level *= std::clamp((duration - t) / e.release, 0.0, 1.0);
    return level;
}

// Small, fast and the same everywhere: xorshift32 mapped to -1..1.
struct NoiseSource {
    std::uint32_t state;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483647.5 - 1.0;
    }
};

}  // namespace

const std::vector<double> kSine{1.0};
const std::vector<double> kSoftSquare{1.0, 0.0, 0.22, 0.0, 0.08, 0.0, 0.03};
const std::vector<double> kBell{1.0, 0.3, 0.1, 0.04};
const std::vector<double> kSaw{1.0, 0.5, 0.33, 0.25, 0.2, 0.16, 0.13, 0.1, 0.08, 0.06};

double Note(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

Buffer Silence(double seconds) {
    return Buffer(static_cast<std::size_t>(std::max(SampleIndex(seconds), 0)), 0.0);
}

void Add(Buffer& out, const Tone& tone) {
    const int first = SampleIndex(tone.start);
    const int count = SampleIndex(tone.duration);
    const double glide = tone.glide > 0 ? tone.glide : tone.duration;
    // The timbre's amplitudes sum to one, so `gain` is the tone's peak.
    double weight = 0;
    for (double h : tone.harmonics) weight += std::fabs(h);
    if (weight <= 0 || count <= 0) return;
    double phase = 0;  // in cycles of the fundamental
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at < 0) continue;
        if (at >= static_cast<int>(out.size())) break;
        const double t = static_cast<double>(i) / kSampleRate;
        // The sweep is even in pitch, not in hertz: from 280 to 640 Hz it passes about 423 Hz
        // halfway. After `glide` seconds it holds at freqTo. freqFrom must not be zero.
        double freq = tone.freqFrom * std::pow(tone.freqTo / tone.freqFrom, std::min(t / glide, 1.0));
        if (tone.vibratoSemitones != 0)
            freq *= std::pow(2.0, tone.vibratoSemitones * std::sin(kTwoPi * tone.vibratoRate * t) / 12.0);
        double v = 0;
        for (std::size_t k = 0; k < tone.harmonics.size(); ++k) {
            const double n = static_cast<double>(k + 1);
            // Partials above this would fold back as harsh aliases.
            if (n * freq > 0.45 * kSampleRate) break;
            v += tone.harmonics[k] * std::sin(kTwoPi * n * phase);
        }
        double level = tone.gain / weight * EnvelopeAt(tone.envelope, t, tone.duration);
        if (tone.tremoloDepth > 0)
            level *= 1.0 - tone.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * tone.tremoloRate * t));
        out[static_cast<std::size_t>(at)] += v * level;
        // The phase is accumulated because computing it as frequency times t would make it jump
        // while the pitch moves. Dropping whole cycles changes nothing, as each partial runs at a
        // whole multiple of the phase.
        phase += freq / kSampleRate;
        phase -= std::floor(phase);
    }
}

void Add(Buffer& out, const Noise& noise) {
    const int first = SampleIndex(noise.start);
    const int count = SampleIndex(noise.duration);
    // Zero must be replaced: xorshift maps a zero state to zero for ever, which would give a
    // constant instead of noise.
    NoiseSource source{noise.seed != 0 ? noise.seed : 1u};
    double low1 = 0, low2 = 0;
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at >= static_cast<int>(out.size())) break;
        const double t = static_cast<double>(i) / kSampleRate;
        const double u = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        const double cutoff = noise.cutoffFrom * std::pow(noise.cutoffTo / noise.cutoffFrom, u);
        // The share of the gap to the input that each filter stage closes per sample. A cutoff of
        // 1500 Hz gives a = 0.192 and a make-up factor of about 3.07.
        const double a = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
        low1 += a * (source.Next() - low1);
        low2 += a * (low1 - low2);
        // A narrower filter passes less energy; make up for it so `gain` means about the
        // same loudness at any cutoff (peaks land near `gain`).
        const double makeUp = std::sqrt((2.0 - a) / a);
        if (at < 0) continue;
        out[static_cast<std::size_t>(at)] +=
            low2 * makeUp * noise.gain * EnvelopeAt(noise.envelope, t, noise.duration);
    }
}

void Finish(Buffer& clip, double peakDbfs) {
    // DC blocker (high-pass near 14 Hz): an offset would click when the clip starts or stops.
    double previousIn = 0, previousOut = 0;
    for (double& s : clip) {
        const double out = s - previousIn + 0.998 * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
    // At 44.1 kHz the fades are 44 and 176 samples. They come before the peak is measured, so the
    // loudest sample left after fading is the one that lands on peakDbfs.
    const std::size_t fadeIn = std::min(clip.size(), static_cast<std::size_t>(SampleIndex(0.001)));
    const std::size_t fadeOut = std::min(clip.size(), static_cast<std::size_t>(SampleIndex(0.004)));
    for (std::size_t i = 0; i < fadeIn; ++i) clip[i] *= static_cast<double>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i) clip[clip.size() - 1 - i] *= static_cast<double>(i) / fadeOut;
    double peak = 0;
    for (double s : clip) peak = std::max(peak, std::fabs(s));
    // An empty or silent clip has no peak to scale by; going on would divide by zero.
    if (peak <= 0) return;
    const double scale = std::pow(10.0, peakDbfs / 20.0) / peak;
    for (double& s : clip) s *= scale;
}

std::vector<std::int16_t> ToPcm16(const Buffer& clip) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(clip.size());
    for (double s : clip)
        pcm.push_back(static_cast<std::int16_t>(std::clamp(std::lround(s * 32767.0), -32767L, 32767L)));
    return pcm;
}

}  // namespace sfxgen
