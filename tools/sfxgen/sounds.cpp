#include "tools/sfxgen/sounds.h"

namespace sfxgen {

namespace {

// A plucked note: quick attack, natural decay.
Tone Pluck(double start, double duration, double midi, std::vector<double> timbre, double decay,
           double gain = 1) {
    Tone t;
    t.start = start;
    t.duration = duration;
    t.freqFrom = t.freqTo = Note(midi);
    t.harmonics = std::move(timbre);
    t.gain = gain;
    t.envelope = {0.002, decay, 0.03};
    return t;
}

// Two quick notes a fourth apart, the second ringing out: the classic coin.
Buffer Coin1() {
    Buffer b = Silence(0.24);
    Tone first = Pluck(0.0, 0.07, 83, kSoftSquare, 0);  // B5
    first.envelope.release = 0.008;
    Add(b, first);
    Add(b, Pluck(0.065, 0.175, 88, kSoftSquare, 0.07));  // E6
    Add(b, Pluck(0.065, 0.12, 100, kSine, 0.03, 0.12));  // E7 glint
    Finish(b, -5);
    return b;
}

// The second coin: higher, a fifth, rounder: heard together with the first they chime.
Buffer Coin2() {
    Buffer b = Silence(0.2);
    Tone first = Pluck(0.0, 0.05, 84, kBell, 0);  // C6
    first.envelope.release = 0.006;
    Add(b, first);
    Add(b, Pluck(0.045, 0.155, 91, kBell, 0.06));       // G6
    Add(b, Pluck(0.045, 0.1, 103, kSine, 0.025, 0.1));  // G7 glint
    // Rounder than the first coin, so it peaks higher for the same loudness.
    Finish(b, -3);
    return b;
}

// C major arpeggio up to a held top C with its chord under it and two glints on top.
Buffer LevelCompleted() {
    Buffer b = Silence(1.2);
    const double notes[] = {72, 76, 79};  // C5 E5 G5
    for (int i = 0; i < 3; ++i) Add(b, Pluck(0.11 * i, 0.5, notes[i], kBell, 0.22));
    Tone top = Pluck(0.33, 0.87, 84, kBell, 0.45);  // C6
    top.vibratoSemitones = 0.12;
    top.vibratoRate = 5.5;
    top.envelope.release = 0.35;
    Add(b, top);
    for (double midi : {76.0, 79.0}) {
        Tone pad = Pluck(0.33, 0.87, midi, kSine, 0.5, 0.3);
        pad.envelope = {0.02, 0.5, 0.35};
        Add(b, pad);
    }
    Add(b, Pluck(0.42, 0.2, 100, kSine, 0.05, 0.14));  // E7
    Add(b, Pluck(0.52, 0.2, 103, kSine, 0.05, 0.12));  // G7
    Finish(b, -3);
    return b;
}

// Three soft falling notes, the last sagging a little: "oh well", not a buzzer.
Buffer LevelFailed() {
    Buffer b = Silence(0.9);
    const std::vector<double> soft{1.0, 0.0, 0.08};
    Tone g = Pluck(0.0, 0.3, 67, soft, 0.35);   // G4
    Tone e = Pluck(0.24, 0.3, 64, soft, 0.35);  // E4
    for (Tone* t : {&g, &e}) t->envelope = {0.012, 0.35, 0.08};
    Add(b, g);
    Add(b, e);
    Tone c = Pluck(0.48, 0.42, 60, soft, 0.4);  // C4 sagging towards B3
    c.freqTo = Note(59.3);
    c.glide = 0.4;
    c.vibratoSemitones = 0.15;
    c.vibratoRate = 5;
    c.envelope = {0.012, 0.4, 0.2};
    Add(b, c);
    Finish(b, -8);
    return b;
}

// A crisp, tiny switch click: a falling tick over a puff of bright noise.
Buffer SoundSetting() {
    Buffer b = Silence(0.05);
    Add(b, Tone{.duration = 0.03,
                .freqFrom = 2200,
                .freqTo = 1300,
                .glide = 0.01,
                .gain = 0.7,
                .envelope = {0.0005, 0.006, 0.005}});
    Add(b, Noise{.duration = 0.02,
                 .gain = 0.35,
                 .envelope = {0.0003, 0.003, 0.004},
                 .cutoffFrom = 7000,
                 .cutoffTo = 3000,
                 .seed = 7});
    Finish(b, -6);
    return b;
}

// A bubble rising: the bus leaves the board.
Buffer BusHold() {
    Buffer b = Silence(0.16);
    Add(b, Tone{.duration = 0.16,
                .freqFrom = 280,
                .freqTo = 640,
                .glide = 0.09,
                .harmonics = {1.0, 0.15, 0.04},
                .envelope = {0.004, 0.07, 0.04}});
    Finish(b, -4);
    return b;
}

// A soft landing: a low falling thump, a wooden knock and a short dull puff.
Buffer BusRelease() {
    Buffer b = Silence(0.22);
    Add(b, Tone{.duration = 0.22,
                .freqFrom = 170,
                .freqTo = 55,
                .glide = 0.12,
                .harmonics = {1.0, 0.3, 0.1},
                .envelope = {0.001, 0.06, 0.05}});
    Add(b, Pluck(0.0, 0.06, 68, kSine, 0.015, 0.35));  // ~415 Hz knock, heard on small speakers
    Add(b, Noise{.duration = 0.06,
                 .gain = 0.4,
                 .envelope = {0.0005, 0.015, 0.02},
                 .cutoffFrom = 1500,
                 .cutoffTo = 300,
                 .seed = 11});
    Finish(b, -3);
    return b;
}

// A little engine revving up under a rising whoosh of air, then gone.
Buffer BusRun() {
    Buffer b = Silence(0.6);
    Tone engine{.duration = 0.6,
                .freqFrom = 70,
                .freqTo = 150,
                .glide = 0.45,
                .harmonics = kSaw,
                .gain = 0.6,
                .envelope = {0.06, 0, 0.3}};
    engine.tremoloDepth = 0.35;
    engine.tremoloRate = 24;  // the cylinders' putter
    Add(b, engine);
    Add(b, Noise{.duration = 0.6,
                 .gain = 0.3,
                 .envelope = {0.18, 0, 0.35},
                 .cutoffFrom = 400,
                 .cutoffTo = 2500,
                 .seed = 23});
    Finish(b, -5);
    return b;
}

// A quick harp run up the major pentatonic: passengers hopping into their seats.
Buffer StickmanSitGlissando() {
    Buffer b = Silence(0.32);
    const double notes[] = {72, 74, 76, 79, 81, 84};  // C5 D5 E5 G5 A5 C6
    for (int i = 0; i < 6; ++i)
        Add(b, Pluck(0.04 * i, 0.32 - 0.04 * i, notes[i], kBell, 0.05, 0.8 + 0.04 * i));
    Finish(b, -4);
    return b;
}

}  // namespace

const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds{
        {"coin1", Coin1},
        {"coin2", Coin2},
        {"level_completed", LevelCompleted},
        {"level_failed", LevelFailed},
        {"sound_setting", SoundSetting},
        {"bus_hold", BusHold},
        {"bus_release", BusRelease},
        {"bus_run", BusRun},
        {"stickman_sit_glissando", StickmanSitGlissando},
    };
    return sounds;
}

}  // namespace sfxgen
