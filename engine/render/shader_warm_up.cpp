/*
 * Passes each program name of a batch to the installed prepareProgram hook and counts the
 * successes.
 */
#include "engine/render/shader_warm_up.h"

#include "engine/core/log.h"

namespace engine::render {

ShaderWarmUp& ShaderWarmUp::Current() {
    return World::Current().Service<ShaderWarmUp>();
}

int ShaderWarmUp::WarmUp(const ShaderProgramBatch& batch) {
    if (!prepareProgram) return 0;
    int prepared = 0;
    for (const std::string& program : batch.programs) {
        if (prepareProgram(program)) {
            ++prepared;
        } else {
            Log::Warning("Shader warm-up: batch '" + batch.name + "' names the program '" + program +
                         "', which the renderer does not have");
        }
    }
    // The total counts successful calls, not distinct programs: a name prepared in two batches
    // adds two.
    preparedCount_ += prepared;
    return prepared;
}

}  // namespace engine::render
