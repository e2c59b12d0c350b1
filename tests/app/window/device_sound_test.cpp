// Sound reaches the device: the desktop game's audio backend (OpenAL) plays level 1 into
// OpenAL Soft's wave-file output while a finger drags a bus out through its gate, and the file
// must hold sound, not silence. The mixer writes in real time, so the run keeps the device
// open for a moment after the bus has left.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/play_script.h"
#include "engine/audio/audio_source.h"
#include "engine/core/trace.h"
#include "engine/core/world.h"
#include "engine/prefs/data_folder.h"
#include "scenes/build_table.h"
#include "support/temp_dir.h"

#if LUMBROOK_HAS_AUDIO_DEVICE
#include "engine/audio/device/openal_backend.h"
#endif

namespace {

namespace fs = std::filesystem;

struct Loudness {
    bool read = false;
    double peak = 0, rms = 0, seconds = 0;
};

std::uint32_t Le(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// Peak and RMS (full scale 1) of a RIFF WAVE file of 16-bit or 32-bit float samples.
Loudness Measure(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Loudness out;
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return out;
    int bits = 0, channels = 1;
    std::uint32_t rate = 0;
    bool isFloat = false;
    for (std::size_t at = 12; at + 8 <= s.size();) {
        std::string id = s.substr(at, 4);
        std::size_t size = Le(s, at + 4, 4);
        std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= s.size()) {
            unsigned format = Le(s, body, 2);
            channels = static_cast<int>(Le(s, body + 2, 2));
            rate = Le(s, body + 4, 4);
            bits = static_cast<int>(Le(s, body + 14, 2));
            // Extensible: the sub-format's first two bytes tell PCM (1) from float (3).
            if (format == 0xFFFE && body + 26 <= s.size()) format = Le(s, body + 24, 2);
            isFloat = format == 3;
        } else if (id == "data") {
            // A file still being written may say 0 or too much: take what is there.
            std::size_t end = size == 0 || body + size > s.size() ? s.size() : body + size;
            double sum = 0;
            std::size_t n = 0;
            const std::size_t step = static_cast<std::size_t>(bits / 8);
            for (std::size_t p = body; step > 0 && p + step <= end; p += step, ++n) {
                double v = 0;
                if (isFloat && bits == 32) {
                    float f;
                    std::uint32_t raw = Le(s, p, 4);
                    std::memcpy(&f, &raw, 4);
                    v = f;
                } else if (!isFloat && bits == 16) {
                    v = static_cast<std::int16_t>(Le(s, p, 2)) / 32768.0;
                }
                out.peak = std::max(out.peak, std::fabs(v));
                sum += v * v;
            }
            out.read = n > 0;
            out.rms = n ? std::sqrt(sum / static_cast<double>(n)) : 0;
            out.seconds = rate && channels ? static_cast<double>(n) / channels / rate : 0;
            break;
        }
        at = body + size + (size & 1);
    }
    return out;
}

TEST(DeviceSound, ABusLeavingIsHeardThroughOpenAl) {
#if !LUMBROOK_HAS_AUDIO_DEVICE
    GTEST_SKIP() << "this build has no OpenAL backend";
#else
    const testing_support::ScratchDir scratch("device_sound");
    const fs::path& dir = scratch.path();
    const fs::path wav = dir / "heard.wav";
    // OpenAL Soft's wave-file writer as the device, named by a configuration file of its own
    // (newer versions also read ALSOFT_WAVEFILE).
    const fs::path conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_WAVEFILE", wav.c_str(), 1);
    engine::SetDataFolder((dir / "data").string());

    std::string error;
    auto commands = app::ParsePlayScript("wait 0.5\ndrag 1 1 1 3 0.8\n", "sound.play", error);
    ASSERT_TRUE(commands) << error;
    bool left = false;
    engine::Trace::SetSink([&left](const std::string& line) {
        if (line.find("\"bus_left_gate\"") != std::string::npos) left = true;
    });
    {
        engine::World world;
        world.SetBuildTable(scenes::BuildTable());
        ASSERT_TRUE(engine::audio::UseDeviceAudio(world)) << "OpenAL Soft's wave output did not open";
        world.LoadSceneImmediate(2);
        app::ScriptPlayer player(std::move(*commands));
        const double dt = 1.0 / 60.0;
        for (int frame = 0; frame < 600 && !left; ++frame) {
            player.BeforeFrame(dt);
            world.StepBy(dt);
        }
        // The bus drives off: the game goes on while the mixer writes what it hears.
        for (int frame = 0; frame < 45; ++frame) {
            world.StepBy(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        world.Quit();
    }
    engine::Trace::SetSink(nullptr);
    engine::SetDataFolder({});
    EXPECT_TRUE(left) << "the bus never left through its gate";
    Loudness heard = Measure(wav);
    ASSERT_TRUE(heard.read) << "no samples in " << wav;
    std::printf("heard %.2f s: peak %.3f, RMS %.4f\n", heard.seconds, heard.peak, heard.rms);
    EXPECT_GT(heard.peak, 0.05) << "the wave file is silent";
    EXPECT_GT(heard.rms, 0.002);
#endif
}

}  // namespace
