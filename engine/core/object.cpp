/*
 * Numbers objects from one process-wide counter and marks an object's control block dead on
 * destruction, which makes its Refs read as none.
 */
#include "engine/core/object.h"

#include "engine/core/event.h"

namespace engine {
namespace {
std::uint64_t g_nextId = 1;
std::uint64_t g_nextToken = 1;
}  // namespace

Object::Object() : control_(std::make_shared<detail::ControlBlock>()), id_(g_nextId++) {}

Object::~Object() {
    control_->alive = false;
}

std::uint64_t detail::NextListenerToken() {
    return g_nextToken++;
}

}  // namespace engine
