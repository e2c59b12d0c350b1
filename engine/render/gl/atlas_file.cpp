/*
 * Turns atlas data into keyed files on disk and back. ContentKey chains hashes of the inputs,
 * AtlasFile puts the key in the file name, and AtlasWriter gathers a header and fields in memory
 * until Save writes them out. AtlasReader loads the file, checks that header and hands the fields
 * back, so they must be read in the order they were written. Numbers are stored in the machine's
 * own byte order.
 */
#include "engine/render/gl/atlas_file.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/file_read.h"

namespace engine::render::gl {

namespace {

// Bump when the layout of the files changes.
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kMaxAtlasFileBytes = 64 * kMiB;

// A function-local static is built on first use, so code that runs during static initialisation
// can ask for the folder too.
std::filesystem::path& Folder() {
#ifdef LUMBROOK_ATLAS_DIR
    static std::filesystem::path folder = LUMBROOK_ATLAS_DIR;
#else
    static std::filesystem::path folder;
#endif
    return folder;
}

// The result depends on the order of the calls. The last shift folds high bits back into the low
// ones, since a multiply only carries upwards.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}

}  // namespace

const std::filesystem::path& AtlasFolder() {
    return Folder();
}

void SetAtlasFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

std::filesystem::path AtlasFile(std::string_view kind, std::uint64_t key) {
    // Sixteen digits and the closing null. Key 0xAB with kind "font_atlas" gives
    // font_atlas_00000000000000ab.bin; RemoveOtherAtlases relies on this fixed width.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
    return AtlasFolder() / (std::string(kind) + "_" + hex + ".bin");
}

void RemoveOtherAtlases(std::span<const std::filesystem::path> keep) {
    // A baked file's name: its kind, '_', 16 hex digits of its key, ".bin".
    auto kindOf = [](const std::string& name) {
        // Measured from the end, so a kind may itself hold underscores: a name of 31 characters
        // less these 21 leaves the 10 of "font_atlas".
        constexpr std::size_t kTail = 1 + 16 + 4;
        if (name.size() <= kTail || name.compare(name.size() - 4, 4, ".bin") != 0 ||
            name[name.size() - kTail] != '_')
            return std::string();
        for (std::size_t i = name.size() - kTail + 1; i < name.size() - 4; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return std::string();
        return name.substr(0, name.size() - kTail);
    };
    std::vector<std::string> kinds, kept;
    for (const std::filesystem::path& k : keep) {
        // An empty path means no baked file, so its kind is not listed and files of that kind
        // stay.
        if (k.empty()) continue;
        kept.push_back(k.filename().string());
        kinds.push_back(kindOf(kept.back()));
    }
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(AtlasFolder(), ec)) {
        const std::string name = entry.path().filename().string();
        const std::string kind = kindOf(name);
        if (kind.empty() || std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
        std::error_code removeError;
        std::filesystem::remove(entry.path(), removeError);
    }
}

std::uint64_t ContentKey(std::span<const unsigned char> bytes, std::uint64_t seed) {
    // The size goes in first because the tail is padded with zeros: without it, the bytes {1} and
    // {1, 0} would give the same key.
    std::uint64_t h = Mix(seed, bytes.size());
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        h = Mix(h, w);
    }
    std::uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    return Mix(h, tail);
}

std::uint64_t ContentKey(std::string_view text, std::uint64_t seed) {
    return ContentKey(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()), seed);
}

AtlasWriter::AtlasWriter(std::string_view kind, std::uint64_t key) {
    Text(kind);
    U32(kFormat);
    Raw(&key, sizeof key);
}

void AtlasWriter::Text(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    Raw(s.data(), s.size());
}

void AtlasWriter::Raw(const void* data, std::size_t bytes) {
    const auto* b = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), b, b + bytes);
}

bool AtlasWriter::Save(const std::filesystem::path& path) const {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    // The process id keeps two processes that bake the same atlas from writing to one temporary
    // file.
    temp += ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The stream is closed by now, and the temporary file lies in the target's own folder, so the
    // rename replaces any older file in one step.
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

bool AtlasReader::Open(const std::filesystem::path& path, std::string_view kind, std::uint64_t key) {
    ok_ = false;
    at_ = 0;
    FileReadResult file = ReadFileCapped(path, kMaxAtlasFileBytes);
    if (!file) return false;
    bytes_ = std::move(file.data);
    // Set before the header is read, as Raw refuses every read while this is false.
    ok_ = true;
    std::string k;
    std::uint32_t format = 0;
    std::uint64_t fileKey = 0;
    if (!Text(k, 64) || !U32(format) || !Raw(&fileKey, sizeof fileKey)) return false;
    ok_ = k == kind && format == kFormat && fileKey == key;
    return ok_;
}

bool AtlasReader::Text(std::string& s, std::size_t maxBytes) {
    std::uint32_t n = 0;
    // The limit is checked before the resize, so a damaged length cannot ask for gigabytes.
    if (!U32(n) || n > maxBytes) return ok_ = false;
    s.resize(n);
    return Raw(s.data(), n);
}

bool AtlasReader::Raw(void* data, std::size_t bytes) {
    // at_ never passes the size, so the subtraction cannot wrap, whereas at_ + bytes could.
    if (!ok_ || bytes > bytes_.size() - at_) return ok_ = false;
    std::memcpy(data, bytes_.data() + at_, bytes);
    at_ += bytes;
    return true;
}

}  // namespace engine::render::gl
