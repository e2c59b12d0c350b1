/*
 * Builds WAV files byte by byte in memory and checks what the reader makes of them. Small helpers
 * write little-endian numbers, turn them into chunk bodies, add tag and size, and wrap the chunks
 * in a RIFF header; some fields can be forged while the rest stays consistent. Most tests hand the
 * bytes straight to ReadWav, which answers with either a clip or a reason. The last two go through
 * real files in a scratch folder and LoadWav, which gives no clip and logs a warning on failure.
 */
#include "engine/audio/wav_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace {

using namespace engine;
using namespace engine::audio;
using Bytes = std::vector<std::uint8_t>;

// Low byte first, as WAV stores its numbers; bits above the sixteenth are dropped.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The low half goes first, so 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

// A negative claimedSize means the true size of the body. The parameter is 64 bits wide so that
// 0xffffffff can be claimed and still differ from -1. Four characters of the tag are copied, hence
// the space in "fmt ".
Bytes Chunk(const char* tag, const Bytes& body, std::int64_t claimedSize = -1) {
    Bytes b(tag, tag + 4);
    Put32(b, claimedSize >= 0 ? static_cast<std::uint32_t>(claimedSize)
                              : static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // RIFF chunks are padded to an even length, and the pad byte is not counted in the size: a
    // body of 3 bytes claims 3 and takes up 4.
    if (body.size() % 2) b.push_back(0);
    return b;
}

// The frame size follows from the other fields, such as 2 channels x 16 bits / 8 = 4 bytes, unless
// frameBytes forges it. The byte rate uses the same value. With 0 channels it would come out as 0,
// so that test case passes 2 to leave the channel count as the odd field.
Bytes Fmt(std::uint32_t format, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits,
          std::int64_t frameBytes = -1) {
    const std::uint32_t frame =
        frameBytes >= 0 ? static_cast<std::uint32_t>(frameBytes) : channels * bits / 8;
    Bytes b;
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * frame);
    Put16(b, frame);
    Put16(b, bits);
    return b;
}

Bytes Pcm16(const std::vector<std::int16_t>& samples) {
    Bytes b;
    // The cast keeps the bit pattern of negative samples: -1000 becomes 0xFC18 and is written 18
    // FC.
    for (std::int16_t s : samples) Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b{'R', 'I', 'F', 'F'};
    // The size counts "WAVE" and the chunks but not the 8 bytes of the tag and the size itself.
    // Without chunks it is 4, in a file of 12 bytes.
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Both ends of the 16-bit range are included, so lost signs or clipping would show.
const std::vector<std::int16_t> kSamples{0, 1000, -1000, 32767, -32768, 7};

// The base file for the damage tests: 12 bytes of header, 24 of format chunk and 20 of data chunk,
// 56 in all.
Bytes GoodMono16() {
    return Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("data", Pcm16(kSamples))});
}

TEST(WavLoader, ReadsSixteenBitMonoExactly) {
    WavReadResult r = ReadWav(GoodMono16(), "coin1");
    ASSERT_TRUE(r.clip) << r.error;
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(r.clip->name, "coin1");
    EXPECT_EQ(r.clip->channels, 1);
    EXPECT_EQ(r.clip->frequency, 44100);
    EXPECT_EQ(r.clip->samples, kSamples);
    EXPECT_FLOAT_EQ(r.clip->length, 6.0f / 44100.0f);
}

TEST(WavLoader, WidensEightBitStereoAroundTheMidpoint) {
    // 8-bit samples are unsigned: 128 is silence, 0 and 255 the extremes.
    WavReadResult r =
        ReadWav(Riff({Chunk("fmt ", Fmt(1, 2, 22050, 8)), Chunk("data", {128, 255, 0, 129})}), "s");
    ASSERT_TRUE(r.clip) << r.error;
    EXPECT_EQ(r.clip->channels, 2);
    EXPECT_EQ(r.clip->frequency, 22050);
    // Each byte becomes (value - 128) x 256: 255 gives 32512, 0 gives -32768 and 129 gives 256.
    EXPECT_EQ(r.clip->samples, (std::vector<std::int16_t>{0, 32512, -32768, 256}));
    EXPECT_FLOAT_EQ(r.clip->length, 2.0f / 22050.0f);  // two frames of two samples
}

// Files from other tools carry extra chunks, odd-sized padded chunks, a longer format chunk,
// chunks in another order, a wrong RIFF size and trailing junk: all read the same.
TEST(WavLoader, ToleratesWhatOtherToolsWrite) {
    Bytes fmt18 = Fmt(1, 1, 44100, 16);
    Put16(fmt18, 0);  // extension size
    Bytes wrongRiffSize = GoodMono16();
    // Byte 4 is the lowest byte of the RIFF size. The true 48 (0x30) becomes 16, which would end
    // the file inside the format chunk if it were believed.
    wrongRiffSize[4] = 0x10;
    Bytes trailingJunk = GoodMono16();
    // Read as a chunk header, the first eight of these bytes claim a size of 0xff000000 with only
    // two bytes behind them. That must not spoil the samples already found.
    trailingJunk.insert(trailingJunk.end(), {'I', 'D', '3', 3, 0, 0, 0, 0xff, 0xff, 0xff});
    const std::vector<std::pair<const char*, Bytes>> files{
        {"extra chunks, odd-sized", Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", Fmt(1, 1, 44100, 16)),
                                          Chunk("junk", {9}), Chunk("data", Pcm16(kSamples))})},
        {"data before fmt", Riff({Chunk("data", Pcm16(kSamples)), Chunk("fmt ", Fmt(1, 1, 44100, 16))})},
        {"18-byte fmt", Riff({Chunk("fmt ", fmt18), Chunk("data", Pcm16(kSamples))})},
        {"wrong RIFF size", wrongRiffSize},
        {"trailing junk", trailingJunk},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        WavReadResult r = ReadWav(bytes, "x");
        ASSERT_TRUE(r.clip) << r.error;
        EXPECT_EQ(r.clip->samples, kSamples);
    }
}

TEST(WavLoader, NamesTheFaultOfEachMalformedFile) {
    const Bytes good = GoodMono16();
    Bytes headerOnly = Riff({});
    Bytes bigEndian = good;
    bigEndian[3] = 'X';  // "RIFX"
    Bytes cutShort = good;
    // The data chunk still claims 12 bytes, but only 9 are left.
    cutShort.resize(cutShort.size() - 3);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    // The error column is a fragment to be found in the message. Bytes(8) in round brackets means
    // eight zero bytes, whereas braces would list the byte values. In the partial-frame row, 6
    // bytes at 4 per frame make one and a half frames.
    const std::vector<Case> cases{
        {"empty", {}, "not a WAV file"},
        {"eleven bytes", Bytes(good.begin(), good.begin() + 11), "not a WAV file"},
        {"big-endian RIFX", bigEndian, "not a WAV file"},
        {"text file", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'},
         "not a WAV file"},
        {"no chunks", headerOnly, "no 'fmt ' chunk"},
        {"no data", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16))}), "no 'data' chunk"},
        {"no fmt", Riff({Chunk("data", Pcm16(kSamples))}), "no 'fmt ' chunk"},
        {"short fmt", Riff({Chunk("fmt ", Bytes(14, 1)), Chunk("data", Pcm16(kSamples))}),
         "too short (14 bytes)"},
        {"float samples", Riff({Chunk("fmt ", Fmt(3, 1, 44100, 32)), Chunk("data", Bytes(8))}), "format 3"},
        {"extensible", Riff({Chunk("fmt ", Fmt(0xfffe, 1, 44100, 16)), Chunk("data", Bytes(8))}),
         "format 65534"},
        {"no channels", Riff({Chunk("fmt ", Fmt(1, 0, 44100, 16, 2)), Chunk("data", Bytes(8))}),
         "0 channels"},
        {"six channels", Riff({Chunk("fmt ", Fmt(1, 6, 44100, 16)), Chunk("data", Bytes(12))}), "6 channels"},
        {"24-bit", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 24)), Chunk("data", Bytes(6))}), "24-bit samples"},
        {"zero rate", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), Chunk("data", Bytes(8))}), "sample rate 0 Hz"},
        {"frame size", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16, 4)), Chunk("data", Bytes(8))}),
         "frame size 4"},
        {"empty data", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("data", {})}), "no samples"},
        {"partial frame", Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", Bytes(6))}),
         "partial frame"},
        {"cut short", cutShort, "file cut short"},
        {"huge chunk size", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("data", Bytes(4), 0xffffffff)}),
         "claims 4294967295 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavReadResult r = ReadWav(c.bytes, "x");
        EXPECT_FALSE(r.clip);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

// Every prefix and a few thousand single-byte corruptions of a good file either read or fail
// with a reason; the sanitizers catch any read outside the bytes.
TEST(WavLoader, NeverReadsOutsideDamagedBytes) {
    const Bytes good = GoodMono16();
    for (std::size_t n = 0; n < good.size(); ++n) {
        // Each prefix is copied into a vector of its own, so a read past its end leaves that
        // buffer instead of quietly landing in the rest of the good file.
        WavReadResult r = ReadWav(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)), "x");
        EXPECT_TRUE(r.clip || !r.error.empty()) << n;
    }
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated. The
    // multiplication wraps in unsigned arithmetic, which is well defined.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        Bytes damaged = good;
        damaged[(seed >> 8) % damaged.size()] = static_cast<std::uint8_t>(seed >> 24);
        WavReadResult r = ReadWav(damaged, "x");
        // The new byte may equal the old one or hit a field that does not matter, so success is
        // allowed too. What must hold is that exactly one of clip and error is present.
        EXPECT_NE(static_cast<bool>(r.clip), !r.error.empty());
        if (r.clip) {
            // The limit is 28 for this 56-byte file, which really holds 6 samples; more would mean
            // that a damaged size had been believed.
            EXPECT_LE(r.clip->samples.size(), good.size() / 2);
        }
    }
}

// A scratch folder per test, removed afterwards.
struct ScratchDir {
    // Takes the name of the running test, so it must be created inside one: current_test_info() is
    // null elsewhere. The member is initialised before the constructor body creates the folder.
    std::filesystem::path path = testing_support::UniqueTempDir(
        std::string("lumbrook_wav_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ScratchDir() { std::filesystem::create_directories(path); }
    ~ScratchDir() { std::filesystem::remove_all(path); }
    std::filesystem::path Write(const char* name, const Bytes& bytes) const {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its path is returned.
        std::ofstream(path / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path / name;
    }
};

TEST(WavLoader, LoadsAFileNamedAfterItsStem) {
    ScratchDir dir;
    LogRecorder log;
    AudioClipPtr clip = LoadWav(dir.Write("bus_hold.wav", GoodMono16()));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "bus_hold");
    EXPECT_EQ(clip->samples, kSamples);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(WavLoader, WarnsWithThePathAndGivesNoClipForBadFiles) {
    ScratchDir dir;
    const std::vector<std::pair<std::filesystem::path, const char*>> cases{
        {dir.path / "missing.wav", "cannot be read"},
        {dir.path, "cannot be read"},  // a folder
        {dir.Write("notes.wav", Bytes{'n', 'o', 't', 'e', 's'}), "not a WAV file"},
        {dir.Write("float.wav", Riff({Chunk("fmt ", Fmt(3, 1, 44100, 32)), Chunk("data", Bytes(8))})),
         "format 3"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.string());
        // A new recorder for each case, so a warning about an earlier path cannot satisfy the
        // checks.
        LogRecorder log;
        EXPECT_FALSE(LoadWav(path));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, path.string()))
            << (log.Entries().empty() ? "" : log.Entries()[0].text);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, reason));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "stays silent"));
    }
}

}  // namespace
