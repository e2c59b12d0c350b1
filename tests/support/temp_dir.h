// A scratch folder for one test: a fresh folder in the temporary directory (unique, so parallel
// test processes and other checkouts never share one), removed with everything in it when the
// object goes, whether the test passed or not.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A folder name for one test, named after the test and the process (not created; the caller
// removes it). ScratchDir below is the safer choice.
inline std::filesystem::path UniqueTempDir(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
}

class ScratchDir {
public:
    explicit ScratchDir(const std::string& name = "lumbrook-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        EXPECT_FALSE(path_.empty()) << "no scratch folder for " << name;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::string Path(const std::string& name) const { return (path_ / name).string(); }
    // Writes a file in the folder; returns its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
