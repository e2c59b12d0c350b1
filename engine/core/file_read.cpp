/*
 * Reads a file through POSIX calls in chunks, checking the size cap after each one, so it needs no
 * size in advance and also stops on endless sources. Each failure goes through one helper that
 * drops the partial data and records the fault with its reason.
 */
#include "engine/core/file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::string SizeText(std::size_t bytes) {
    // Only exact multiples get a larger unit: 2048 gives "2 KiB", 1536 stays "1536 bytes".
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileReadResult ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes) {
    FileReadResult result;
    auto fail = [&](FileReadFault fault, std::string reason) {
        result.data.clear();
        result.fault = fault;
        result.reason = std::move(reason);
        return result;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return fail(error == ENOENT ? FileReadFault::Missing : FileReadFault::Unreadable,
                    std::string("it cannot be opened: ") + std::strerror(error));
    }
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return fail(FileReadFault::Unreadable, std::string("it cannot be read: ") + std::strerror(error));
        }
        if (n == 0) break;
        result.data.append(buffer, static_cast<std::size_t>(n));
        if (result.data.size() > maxBytes) {
            ::close(fd);
            return fail(FileReadFault::TooLarge, "it is larger than " + SizeText(maxBytes));
        }
    }
    ::close(fd);
    return result;
}

}  // namespace engine
