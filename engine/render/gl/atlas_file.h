// Baked atlases: the font and sprite atlases written once (the build does it into its atlas
// folder) and read back at start instead of drawn again. A file holds a header (kind, format and
// the key of what it was made from: font files, drawing code) and the atlas's own fields; a file
// that is missing or damaged is not used, and the atlas is drawn and written again. Each file is
// named by its key, so atlases of other inputs never stand in for it. No GL here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render::gl {

// The folder of the baked atlases (by default the build's, set at compile time).
const std::filesystem::path& AtlasFolder();
void SetAtlasFolder(std::filesystem::path folder);

// The file of the baked atlas of one kind ("font_atlas") made with `key`, in the atlas folder:
// atlases of other inputs (other fonts) live beside it.
std::filesystem::path AtlasFile(std::string_view kind, std::uint64_t key);

// Removes from the atlas folder every baked atlas of the kinds of `keep` (font_atlas_*.bin,
// ...) but those files themselves: what older inputs made, which nothing reads any more.
void RemoveOtherAtlases(std::span<const std::filesystem::path> keep);

// A key of some bytes, chained: a change in any input gives another key.
std::uint64_t ContentKey(std::span<const unsigned char> bytes, std::uint64_t seed);
std::uint64_t ContentKey(std::string_view text, std::uint64_t seed);

class AtlasWriter {
public:
    AtlasWriter(std::string_view kind, std::uint64_t key);
    void U32(std::uint32_t v) { Raw(&v, sizeof v); }
    void F32(float v) { Raw(&v, sizeof v); }
    void Text(std::string_view s);
    void Raw(const void* data, std::size_t bytes);
    // Writes the file whole (through a temporary file, so a reader never sees half of it).
    bool Save(const std::filesystem::path& path) const;

private:
    std::vector<unsigned char> bytes_;
};

class AtlasReader {
public:
    // False when the file is missing, of another kind or format, or made with another key.
    bool Open(const std::filesystem::path& path, std::string_view kind, std::uint64_t key);
    // Each read is false (and stays false) once the file is shorter than what is asked.
    bool U32(std::uint32_t& v) { return Raw(&v, sizeof v); }
    bool F32(float& v) { return Raw(&v, sizeof v); }
    bool Text(std::string& s, std::size_t maxBytes);
    bool Raw(void* data, std::size_t bytes);
    // Every byte has been read.
    bool AtEnd() const { return ok_ && at_ == bytes_.size(); }

private:
    std::string bytes_;
    std::size_t at_ = 0;
    bool ok_ = false;
};

}  // namespace engine::render::gl
