// Small helpers for the preference tests: a temporary folder and whole-file read/write.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace prefs_test {

// A scratch folder of the preference tests' own.
class TempFolder : public testing_support::ScratchDir {
public:
    TempFolder() : testing_support::ScratchDir("lumbrook-prefs") {}
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

}  // namespace prefs_test
