/*
 * Turns WAV files into clips of 16-bit samples. LoadWav checks the size, reads the whole file and
 * passes the bytes to ReadWav, which finds the format and data chunks, validates them and converts
 * the samples. ReadWav reports problems as text in its result; LoadWav logs them and returns null,
 * so a bad file costs only its sound.
 */
#include "engine/audio/wav_loader.h"

#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/log.h"

namespace engine::audio {

namespace {

// Sound effects are small; anything this large is not one and is refused before reading.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

std::uint32_t U16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}

// Little-endian whatever the host's byte order: bytes 44 AC 00 00 (hex) give 44100. The caller
// must ensure four readable bytes.
std::uint32_t U32(const std::uint8_t* p) {
    return U16(p) | U16(p + 2) << 16;
}

bool TagIs(const std::uint8_t* p, const char* tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

struct Chunk {
    std::size_t offset;  // of the chunk's body
    std::size_t size;
};

// A null clip marks failure, so callers test the clip and then use the text.
WavReadResult Fail(std::string error) {
    return {nullptr, std::move(error)};
}

}  // namespace

WavReadResult ReadWav(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.size() < 12 || !TagIs(bytes.data(), "RIFF") || !TagIs(bytes.data() + 8, "WAVE"))
        return Fail("not a WAV file (no RIFF/WAVE header)");
    // The RIFF size in the header is often wrong in files from other tools, so the walk goes by
    // the real end and stops once both chunks it needs are found (ignoring trailing tags).
    const std::size_t end = bytes.size();
    std::optional<Chunk> fmt, data;
    std::size_t at = 12;
    // Needs room for a full 8-byte chunk header. In a plain file the format chunk's header is at
    // 12 and its 16-byte body at 20, so the data chunk's header is at 36 and its samples start at
    // 44.
    while (at + 8 <= end && !(fmt && data)) {
        const std::uint8_t* head = bytes.data() + at;
        const std::size_t size = U32(head + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap because body is at most end. Passing this
        // check keeps every later read of a stored chunk inside the input.
        if (size > end - body) {
            return Fail("chunk '" + std::string(reinterpret_cast<const char*>(head), 4) + "' claims " +
                        std::to_string(size) + " bytes but only " + std::to_string(end - body) +
                        " remain (file cut short?)");
        }
        // The first chunk of each kind wins, and the two may come in either order.
        if (TagIs(head, "fmt ") && !fmt) fmt = Chunk{body, size};
        if (TagIs(head, "data") && !data) data = Chunk{body, size};
        // Chunk bodies are padded to an even length.
        at = body + size + (size & 1);
    }
    if (!fmt) return Fail("no 'fmt ' chunk");
    if (!data) return Fail("no 'data' chunk");
    // The fields read below reach up to byte 15 of the body.
    if (fmt->size < 16) return Fail("'fmt ' chunk too short (" + std::to_string(fmt->size) + " bytes)");

    const std::uint8_t* f = bytes.data() + fmt->offset;
    const std::uint32_t format = U16(f);
    const std::uint32_t channels = U16(f + 2);
    const std::uint32_t rate = U32(f + 4);
    const std::uint32_t frameBytes = U16(f + 12);
    const std::uint32_t bits = U16(f + 14);
    if (format != 1)
        return Fail("sample format " + std::to_string(format) +
                    " is not plain PCM (1); save as 8- or 16-bit PCM");
    if (channels != 1 && channels != 2)
        return Fail(std::to_string(channels) + " channels; only mono and stereo are read");
    if (bits != 8 && bits != 16)
        return Fail(std::to_string(bits) + "-bit samples; only 8- and 16-bit are read");
    // The range also keeps the later cast to int and the channels-times-rate product in
    // FromSamples far from overflow.
    if (rate < 1000 || rate > 192000)
        return Fail("sample rate " + std::to_string(rate) + " Hz is out of range");
    // 16-bit stereo must give 4 bytes per frame. With channels and bits already checked, a match
    // also proves frameBytes is not zero for the remainder below.
    if (frameBytes != channels * bits / 8) {
        return Fail("frame size " + std::to_string(frameBytes) + " does not match " +
                    std::to_string(channels) + " channel(s) of " + std::to_string(bits) + " bits");
    }
    if (data->size == 0) return Fail("no samples");
    if (data->size % frameBytes != 0) {
        return Fail("sample data (" + std::to_string(data->size) + " bytes) ends in a partial frame of " +
                    std::to_string(frameBytes) + " bytes");
    }

    const std::uint8_t* d = bytes.data() + data->offset;
    // Counts single samples, not frames: 8 bytes of 16-bit stereo are 4 samples in 2 frames.
    // Channel order stays interleaved, as AudioClip expects.
    const std::size_t count = data->size / (bits / 8);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // 8-bit WAV samples are unsigned around 128; 16-bit ones are signed little-endian.
        samples[i] = bits == 8 ? static_cast<std::int16_t>((static_cast<int>(d[i]) - 128) * 256)
                               : static_cast<std::int16_t>(U16(d + 2 * i));
    }
    return {AudioClip::FromSamples(std::move(name), std::move(samples), static_cast<int>(channels),
                                   static_cast<int>(rate)),
            {}};
}

AudioClipPtr LoadWav(const std::filesystem::path& path) {
    const std::string where = "Sound '" + path.string() + "': ";
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Warning(where + "cannot be read (" + ec.message() + "); it stays silent");
        return nullptr;
    }
    // Checked before the allocation, so a huge file costs no memory. Exactly 64 MiB still passes.
    if (size > kMaxFileBytes) {
        Log::Warning(where + std::to_string(size) +
                     " bytes is too large for a sound effect; it stays silent");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Reading fewer bytes than the size reported above also sets the fail state, so a file that
    // shrank in between is rejected.
    if (!file) {
        Log::Warning(where + "cannot be read; it stays silent");
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "sfx/door.wav" becomes "door".
    WavReadResult result = ReadWav(bytes, path.stem().string());
    if (!result.clip) Log::Warning(where + result.error + "; it stays silent");
    return result.clip;
}

}  // namespace engine::audio
