// Whole-file reads with a size cap, for every file the game takes from outside: a file far
// larger than its kind ever is (or a link to an endless device) is refused, not read into memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

inline constexpr std::size_t kMiB = std::size_t{1} << 20;

enum class FileReadFault {
    None,        // read whole
    Missing,     // no such file
    Unreadable,  // there, but it cannot be opened or read (permissions, I/O error, a folder)
    TooLarge,    // read up to the cap and found larger
};

struct FileReadResult {
    std::string data;  // the whole file when fault is None
    FileReadFault fault = FileReadFault::None;
    std::string reason;  // for a message: "it cannot be opened: Permission denied"
    explicit operator bool() const { return fault == FileReadFault::None; }
};

// Reads the file at `path` whole, or says why not; never reads more than maxBytes + 1 bytes.
FileReadResult ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes);

// "4 MiB", "512 KiB", "100 bytes": a cap in words.
std::string SizeText(std::size_t bytes);

}  // namespace engine
