/*
 * Numbers objects from 1 and clears the shared liveness cell on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
unsigned long gNextId = 1;
}

Object::Object() : _handle(std::make_shared<ObjectHandle>()), _id(gNextId++) {}
Object::~Object() {
    _handle->alive = false;
}

}  // namespace engine
