/*
 * Defines the function pointers, null at first, and fills them in list order; Load stops at the
 * first name the loader returns null for, leaving the later pointers as they were.
 */
#include "engine/render/gl/gl_api.h"

namespace engine::render::gl {

#define LUMBROOK_GL_DEFINE(type, name, symbol) type name = nullptr;
LUMBROOK_GL_FUNCTIONS(LUMBROOK_GL_DEFINE)
#undef LUMBROOK_GL_DEFINE

bool Load(LoaderFunction loader, const char** missing) {
#define LUMBROOK_GL_LOAD(type, name, symbol)        \
    name = reinterpret_cast<type>(loader(#symbol)); \
    if (!name) {                                    \
        if (missing) *missing = #symbol;            \
        return false;                               \
    }
    LUMBROOK_GL_FUNCTIONS(LUMBROOK_GL_LOAD)
#undef LUMBROOK_GL_LOAD
    return true;
}

}  // namespace engine::render::gl
