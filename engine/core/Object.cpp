#include "engine/core/Object.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
int NextInstanceId() {
    static int last = 0;
    return ++last;
}
} // namespace

Object::Object(std::string name)
    : name(std::move(name)), instanceId(NextInstanceId()), liveness(std::make_shared<Detail::Liveness>()) {}

Object::~Object() { liveness->alive = false; }

const TypeInfo* Object::Type() const {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Types().Find(typeid(*this)) : nullptr;
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyQueued || !object->liveness->alive) {
        return;
    }
    object->destroyQueued = true;
    Runtime::Current().QueueDestroy(*object);
}

} // namespace Engine
