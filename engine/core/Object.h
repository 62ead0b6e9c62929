#pragma once
// Object: the base of everything that lives in a scene (game objects and their components).
// It has a name, a process-unique instance id, and a liveness record that Ref<T> handles
// watch: a Ref reads null from the moment the object is destroyed.

#include <memory>
#include <string>

namespace Engine {

class TypeInfo;

namespace Detail {
struct Liveness {
    bool alive = true;
};
} // namespace Detail

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int InstanceId() const { return instanceId; }

    // The registered type of this object's class in the current runtime, or null.
    const TypeInfo* Type() const;

    // True until the object's destruction has begun.
    bool IsAlive() const { return liveness->alive; }

    // Queues a game object (with its children) or a component for destruction at the end of
    // the current frame. Destroying an object twice, or one already gone, does nothing.
    static void Destroy(Object* object);

protected:
    // Runs the object's actual destruction; called at the frame's destruction point.
    virtual void DestroyNow() = 0;

private:
    template <class T>
    friend class Ref;
    friend class GameObject;
    friend class Component;
    friend class Runtime;

    std::string name;
    int instanceId;
    bool destroyQueued = false;
    std::shared_ptr<Detail::Liveness> liveness;
};

} // namespace Engine
