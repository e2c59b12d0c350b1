// lumbrook-sfxgen OUTDIR: synthesises the game's sound effects and writes them as 16-bit mono
// 44.1 kHz WAV files into OUTDIR (content/sounds holds the committed ones).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/sfxgen/sounds.h"

namespace {

// The low byte goes out first, so the file is little-endian whatever the host's own byte order:
// 0x1234 is written as 34 12.
void PutU16(std::vector<char>& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void PutU32(std::vector<char>& out, std::uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// The smallest well-formed file: RIFF header, "fmt " and "data", little-endian.
std::vector<char> Wav(const std::vector<std::int16_t>& pcm) {
    // Each sample takes two bytes. A 0.24 s clip has 10584 samples, so this is 21168 and the whole
    // file is 21212 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 4 bytes for "WAVE", 24 for the "fmt "
    // chunk and 8 for the "data" header make 36.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, sfxgen::kSampleRate);
    PutU32(out, sfxgen::kSampleRate * 2);  // bytes per second
    PutU16(out, 2);                        // bytes per frame
    PutU16(out, 16);                       // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // Going through the unsigned type keeps the two's-complement bits, so -1 is stored as ff ff.
    for (std::int16_t s : pcm) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const char* const usage =
        "usage: lumbrook-sfxgen OUTDIR\n  writes the game's sound effects into OUTDIR\n";
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    // A folder name starting with '-' is taken for a mistyped option, not created.
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // A folder that already exists is not an error here, so a second run simply overwrites its
    // files.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "lumbrook-sfxgen: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const sfxgen::Sound& sound : sfxgen::Sounds()) {
        const std::vector<std::int16_t> pcm = sfxgen::ToPcm16(sound.make());
        const std::vector<char> bytes = Wav(pcm);
        const std::filesystem::path path = dir / (std::string(sound.name) + ".wav");
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A stream that failed to open stays in the failed state, so this one test covers that
        // case too. Files written earlier in the loop stay on disk.
        if (!file) {
            std::fprintf(stderr, "lumbrook-sfxgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
        // Measured on the rounded samples, which are what the file holds. A peak of 16384 prints
        // as -6.0 dBFS; a silent clip prints -120.0, since the logarithm of zero is not finite.
        int peak = 0;
        for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
        std::printf("%-28s %5.3f s  peak %5.1f dBFS  %zu bytes\n", path.filename().string().c_str(),
                    static_cast<double>(pcm.size()) / sfxgen::kSampleRate,
                    peak > 0 ? 20.0 * std::log10(peak / 32767.0) : -120.0, bytes.size());
    }
    return 0;
}
