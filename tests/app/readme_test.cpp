// The README's runner examples are what the runner prints: every command in it that is followed
// by "# " lines is run (from the repository folder, on a fresh save) and its standard output
// compared with those lines. And every program answers --help with its usage, writing nothing.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

// One runner command from the README, carried from ReadmeExamples to the test that runs it through
// Shell. The line number, counted from 1, only labels failures; args is the text after the command
// prefix, and expected gathers the output lines shown below it.
struct Example {
    int line = 0;
    std::string args;
    std::string expected;
};

// The trailing space is part of the match, so what follows the prefix starts at the first
// argument.
const char* const kCommand = "build/release/app/lumbrook-run ";

std::vector<Example> ReadmeExamples() {
    std::ifstream in(std::string(LUMBROOK_SOURCE_DIR) + "/README.md");
    std::vector<Example> examples;
    bool inBlock = false, collecting = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A fence line flips the state whether or not a language tag follows the backticks, and
        // ends the example being collected, so output never carries over into another block.
        if (line.rfind("```", 0) == 0) {
            inBlock = !inBlock;
            collecting = false;
        } else if (inBlock && line.rfind(kCommand, 0) == 0) {
            examples.push_back({number, line.substr(std::string(kCommand).size()), ""});
            collecting = true;
        } else if (collecting && line.rfind("# ", 0) == 0) {
            // Drops the two-character marker and restores the newline getline removed: "# a" then
            // "# b" gives "a\nb\n". A bare "#" without the space does not match and ends the
            // example.
            examples.back().expected += line.substr(2) + "\n";
        } else {
            collecting = false;
        }
    }
    // Commands shown without output have nothing to compare with, so they are dropped here and
    // never run.
    std::erase_if(examples, [](const Example& e) { return e.expected.empty(); });
    return examples;
}

// Runs a shell command; its standard output and exit status.
std::pair<std::string, int> Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    int status = pclose(pipe);
    // -1 stands for a pipe that did not open or a command that did not exit normally, which keeps
    // both apart from real exit codes.
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(Readme, RunnerExamplesPrintWhatTheReadmeShows) {
    const char* runner = std::getenv("LUMBROOK_RUN");
    ASSERT_NE(runner, nullptr) << "LUMBROOK_RUN names the runner";
    const std::vector<Example> examples = ReadmeExamples();
    ASSERT_FALSE(examples.empty()) << "no runner example with its output in README.md";
    for (const Example& e : examples) {
        // The arguments go unquoted into a shell line, where a quote, pipe or redirect would
        // change what runs or where its output goes.
        ASSERT_EQ(e.args.find_first_of("'\"$`;|&<>"), std::string::npos) << "README.md:" << e.line;
        const testing_support::ScratchDir home("readme_home");
        // The cd comes first, so relative paths in the arguments, and in the runner's own path if
        // it is relative, resolve from the source folder.
        auto [out, status] = Shell("cd " LUMBROOK_SOURCE_DIR " && XDG_DATA_HOME=" + home.path().string() +
                                   " " + runner + " " + e.args + " 2>/dev/null");
        EXPECT_EQ(status, 0) << "README.md:" << e.line;
        EXPECT_EQ(out, e.expected) << "README.md:" << e.line << ": " << e.args;
    }
}

TEST(Readme, EveryProgramPrintsItsHelpAndWritesNothing) {
    std::vector<std::string> programs;
    std::istringstream list(LUMBROOK_PROGRAMS);
    for (std::string p; std::getline(list, p, '|');) programs.push_back(p);
    for (const std::string& program : programs) {
        const testing_support::ScratchDir dir("help");
        // Both the working folder and the data home lie inside the scratch folder, so a file
        // written to either makes the emptiness check below fail.
        auto [out, status] = Shell("cd " + dir.path().string() + " && XDG_DATA_HOME=" + dir.Path("xdg") +
                                   " " + program + " --help 2>&1");
        EXPECT_EQ(status, 0) << program;
        EXPECT_EQ(out.rfind("usage: ", 0), 0u) << program << ": " << out;
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << program;
    }
}

TEST(Readme, TheGameRefusesABadSceneOrAnEmptyDataFolder) {
    std::string game;
    std::istringstream list(LUMBROOK_PROGRAMS);
    // The size test keeps the subtraction from wrapping on short paths. The leading slash makes
    // the whole file name match, so a path ending in "/lumbrook-run" is not taken for the game.
    for (std::string p; std::getline(list, p, '|');)
        if (p.size() >= 9 && p.compare(p.size() - 9, 9, "/lumbrook") == 0) game = p;
    if (game.empty()) GTEST_SKIP() << "no game window in this build";
    const std::pair<const char*, const char*> cases[] = {
        {"--scene 2x", "lumbrook: --scene: not a build index: 2x"},
        {"--scene ''", "lumbrook: --scene: not a build index: \n"},
        {"--data-dir ''", "lumbrook: --data-dir: an empty folder name"},
    };
    for (const auto& [args, message] : cases) {
        auto [out, status] = Shell(game + " " + args + " 2>&1");
        EXPECT_EQ(status, 2) << args;
        // Only the start of the output is compared; text after the message is accepted.
        EXPECT_EQ(out.rfind(message, 0), 0u) << args << ": " << out;
    }
}

}  // namespace
