// The building blocks of our sound effects: additive tones with pitch sweeps, vibrato and
// tremolo, low-passed noise bursts, and the finishing pass that makes a clip safe to play.
// Everything is deterministic: the same recipe always gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

namespace sfxgen {

constexpr int kSampleRate = 44100;

// A clip being built, in full-scale units (-1..1 once finished).
using Buffer = std::vector<double>;

// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend between.
double Note(double midi);

// Amplitude envelope: a linear attack, then an exponential decay (time constant `decay`
// seconds; 0 holds the level), and a linear release over the last `release` seconds.
struct Envelope {
    double attack = 0.003;
    double decay = 0;
    double release = 0.01;
};

struct Tone {
    double start = 0;     // seconds into the clip
    double duration = 0;  // seconds
    double freqFrom = 440, freqTo = 440;
    double glide = 0;  // seconds the sweep takes (exponential); 0 = the whole tone
    // Amplitudes of harmonics 1, 2, 3, ... (the timbre); harmonics near Nyquist are skipped.
    std::vector<double> harmonics{1.0};
    double gain = 1;
    Envelope envelope;
    double vibratoSemitones = 0, vibratoRate = 0;  // pitch wobble
    double tremoloDepth = 0, tremoloRate = 0;      // loudness wobble, depth 0..1
};

struct Noise {
    double start = 0, duration = 0;
    double gain = 1;
    Envelope envelope;
    // Two-pole low-pass cutoff, swept exponentially across the burst.
    double cutoffFrom = 4000, cutoffTo = 4000;
    std::uint32_t seed = 1;
};

// Timbres.
extern const std::vector<double> kSine;
extern const std::vector<double> kSoftSquare;  // odd harmonics, gently rolled off
extern const std::vector<double> kBell;        // warm, a touch of the octave
extern const std::vector<double> kSaw;         // all harmonics, for engine buzz

// An empty clip of `seconds`.
Buffer Silence(double seconds);
// Mixes into `out`; anything past the end of the clip is dropped.
void Add(Buffer& out, const Tone& tone);
void Add(Buffer& out, const Noise& noise);

// Removes any DC offset, fades the very ends so the clip starts and stops without a click,
// and scales the loudest sample to `peakDbfs` (dB relative to full scale, so negative).
void Finish(Buffer& clip, double peakDbfs);
// Rounds to 16-bit samples (a finished clip never reaches full scale).
std::vector<std::int16_t> ToPcm16(const Buffer& clip);

}  // namespace sfxgen
