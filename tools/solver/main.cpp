// lumbrook-solve LEVEL.json: finds the shortest winning plan of a level and prints it as a runner
// script. Exit status: 0 a plan, 1 no plan within the bounds, 3 gave up, 2 bad arguments or file.
#include <charconv>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/charconv_compat.h"
#include "scenes/level_file.h"
#include "tools/solver/solver.h"

namespace {

const char* const kUsage =
    "usage: lumbrook-solve LEVEL.json [--max-states N] [--max-seconds S] [--max-moves M]\n"
    "  prints the shortest winning plan as a runner script (drag and wait lines)\n";

// Accepts the text only if all of it is one number above zero: "20s" leaves characters over, and
// "0" parses but fails the last test. `out` may already be overwritten when this returns false, so
// the caller must not go on with it.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::compat::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string path;
    solver::SolveOptions options;
    // Arguments are handled from left to right: --help exits with 0 at once, unless an earlier
    // argument was already refused with 2.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        const bool takesValue = a == "--max-states" || a == "--max-seconds" || a == "--max-moves";
        if (takesValue) {
            if (i + 1 >= args.size()) {
                std::cerr << "lumbrook-solve: " << a << " needs a value\n" << kUsage;
                return 2;
            }
            // The next argument is taken whatever it looks like, so "--max-moves --help" complains
            // about the number and prints no help. `a` still refers to the option itself after `i`
            // moves on.
            const std::string& value = args[++i];
            bool ok = false;
            if (a == "--max-states") ok = ParseNumber(value, options.maxStates);
            if (a == "--max-seconds") ok = ParseNumber(value, options.maxSeconds);
            if (a == "--max-moves") ok = ParseNumber(value, options.maxMoves);
            if (!ok) {
                std::cerr << "lumbrook-solve: " << a << ": not a positive number: " << value << "\n";
                return 2;
            }
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "lumbrook-solve: unknown argument: " << a << "\n" << kUsage;
            return 2;
        } else if (path.empty()) {
            path = a;
        } else {
            std::cerr << "lumbrook-solve: one level file at a time\n" << kUsage;
            return 2;
        }
    }
    if (path.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    const scenes::LevelLoadResult loaded = scenes::LoadLevelFile(path);
    // loaded.level is dereferenced below, so a failed load has to return here.
    if (!loaded) {
        std::cerr << loaded.error << "\n";
        return 2;
    }
    const solver::SolveResult result = solver::Solve(*loaded.level, options);
    switch (result.outcome) {
        case solver::Outcome::Solved:
            // The messages for NoPlan and GaveUp go to standard output as well, so a caller that
            // redirects the output must check the exit status to tell a script from a message.
            std::cout << solver::RunnerScript(*loaded.level, result);
            return 0;
        case solver::Outcome::NoPlan:
            std::cout << path << ": no plan: " << result.note << " (" << result.states
                      << " states explored in " << std::fixed << std::setprecision(2) << result.seconds
                      << " s)\n";
            return 1;
        case solver::Outcome::GaveUp:
            std::cout << path << ": " << result.note << "\n";
            return 3;
    }
    // Reached only if the outcome is none of the three cases above; it then counts as giving up.
    return 3;
}
