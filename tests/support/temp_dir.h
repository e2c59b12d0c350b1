// A scratch folder for one test: named after the test and the process, so parallel test
// processes (and parallel test runs from other checkouts) never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

inline std::filesystem::path UniqueTempDir(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
}

}  // namespace testing_support
