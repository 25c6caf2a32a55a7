/*
 * Gives objects their id and life token, and routes destruction either to the Runtime's queue or
 * straight to DestroyNow. Without a current Runtime there is no queue, so both Destroy overloads
 * fall back to immediate destruction.
 */
#include "engine/scene/Object.h"

#include <atomic>
#include <stdexcept>

#include "engine/time/Runtime.h"

namespace Engine {
namespace {

std::int64_t NextInstanceId() {
    // Atomic, so objects made on different threads get different ids; the first id is 1.
    static std::atomic<std::int64_t> next{0};
    return ++next;
}

}  // namespace

// The int's value is not used; only the token's lifetime matters, because Refs watch it for
// expiry.
Object::Object() : instanceId_(NextInstanceId()), lifeToken_(std::make_shared<int>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (object == nullptr || object->IsDestroying()) {
        return;
    }
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        DestroyImmediate(object);
        return;
    }
    // Marked before queueing, so a second Destroy returns early.
    object->destroyRequested_ = true;
    runtime->QueueDestroy(object);
}

void Object::Destroy(Object* object, float delaySeconds) {
    Runtime* runtime = Runtime::Current();
    if (delaySeconds <= 0 || runtime == nullptr) {
        Destroy(object);
        return;
    }
    if (object != nullptr && !object->IsDestroying()) {
        runtime->QueueDestroy(object, delaySeconds);
    }
}

void Object::DestroyImmediate(Object* object) {
    // Checks destroying_ alone, so an object already queued by Destroy can still be destroyed now.
    if (object == nullptr || object->destroying_) {
        return;
    }
    object->DestroyNow();
}

}  // namespace Engine
