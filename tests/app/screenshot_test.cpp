// The runner's --screenshot: the last frame drawn offscreen into a PNG file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "support/temp_dir.h"

namespace {

// Both tests start the runner named by LUMBROOK_RUN as a separate process, send its error stream
// to a scratch file and read that back with ReadAll. The error text is looked at before the exit
// status, so a machine that cannot draw offscreen skips the test instead of failing it. The
// picture is judged by its PNG header alone, not by its pixels.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The caller must make sure that four bytes exist from the given offset. The cast stops a signed
// char from spreading its sign over the higher bits: 00 00 02 1C gives 0x21C, which is 540.
unsigned BigEndian32(const std::string& s, std::size_t at) {
    unsigned v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

}  // namespace

TEST(RunnerScreenshot, WritesThePortraitFrameAsPng) {
    const char* runner = std::getenv("LUMBROOK_RUN");
    ASSERT_NE(runner, nullptr) << "LUMBROOK_RUN names the runner";
    const testing_support::ScratchDir dirScratch("runner_screenshot");
    std::string dir = dirScratch.path();
    std::filesystem::create_directories(dir);
    std::string png = dir + "/boot.png", errFile = dir + "/stderr.txt";
    std::filesystem::remove(png);
    std::string cmd = std::string(runner) + " --frames 3 --data-dir " + dir + " --screenshot " + png + " >" +
                      dir + "/stdout.txt 2>" + errFile;
    int rc = std::system(cmd.c_str());
    std::string err = ReadAll(errFile);
    if (err.find("no offscreen GL context") != std::string::npos ||
        err.find("has no renderer") != std::string::npos)
        GTEST_SKIP() << err;
    ASSERT_EQ(rc, 0) << err;
    EXPECT_NE(ReadAll(dir + "/stdout.txt").find("\"frames\":3"), std::string::npos)
        << "the summary still comes";
    std::string data = ReadAll(png);
    // The signature (8 bytes) and the whole IHDR chunk (25) make 33, so passing this keeps the
    // header reads below in bounds.
    ASSERT_GT(data.size(), 33u);
    EXPECT_EQ(data.substr(1, 3), "PNG");
    // The width follows the signature, the chunk length and the chunk type (8 + 4 + 4 = 16), and
    // the height comes next.
    EXPECT_EQ(BigEndian32(data, 16), 540u) << "width";
    EXPECT_EQ(BigEndian32(data, 20), 960u) << "height";
}

TEST(RunnerScreenshot, AnUnwritablePathIsReported) {
    const char* runner = std::getenv("LUMBROOK_RUN");
    ASSERT_NE(runner, nullptr);
    const testing_support::ScratchDir dirScratch("runner_screenshot_bad");
    std::string dir = dirScratch.path();
    std::filesystem::create_directories(dir);
    std::string errFile = dir + "/stderr.txt";
    std::string cmd = std::string(runner) + " --frames 1 --data-dir " + dir +
                      " --screenshot /nonexistent-folder/x.png >/dev/null 2>" + errFile;
    int rc = std::system(cmd.c_str());
    std::string err = ReadAll(errFile);
    if (err.find("no offscreen GL context") != std::string::npos ||
        err.find("has no renderer") != std::string::npos)
        GTEST_SKIP() << err;
    // On POSIX std::system returns a wait status rather than the plain exit code, so only zero or
    // not is compared.
    EXPECT_NE(rc, 0);
    EXPECT_NE(err.find("cannot write the screenshot /nonexistent-folder/x.png"), std::string::npos) << err;
}
