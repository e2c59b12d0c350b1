// Shader warm-up: batches of the renderer's shader programs that a game can have prepared
// ahead of their first draw (compiled, linked and drawn once), so the first frames of play do
// not stall. The renderer installs how one program is prepared; without a renderer (headless
// runs, tests) warming a batch prepares nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine::render {

// Authored: a named list of the renderer's program names.
struct ShaderProgramBatch {
    std::string name;
    std::vector<std::string> programs;
};

class ShaderWarmUp final : public WorldService {
public:
    explicit ShaderWarmUp(World&) {}

    // The current world's warm-up service.
    static ShaderWarmUp& Current();

    // Set by the renderer: prepares one program by name, blocking until it is ready; false
    // for a name it does not know.
    std::function<bool(const std::string& program)> prepareProgram;

    // Prepares every program of the batch now, in order, blocking the main loop meanwhile.
    // Returns how many were prepared.
    int WarmUp(const ShaderProgramBatch& batch);
    // Programs prepared so far in this world (tests and diagnostics).
    int PreparedCount() const { return preparedCount_; }

private:
    int preparedCount_ = 0;
};

}  // namespace engine::render
