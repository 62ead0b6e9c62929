#include "framework/util/OrientToFaceObject.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Korvo {

void OrientToFaceObject::OrientToFaceTargetObject() {
    if (const Engine::Transform* target = objectToFace.Get()) {
        Engine::Transform& transform = GetTransform();
        transform.LookAt(*target, Engine::Vector3::Up());
        transform.Rotate(rotationOffset);
    }
}

void OrientToFaceObject::OrientAllInScene() {
    std::vector<Engine::Scene> scenes;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        scenes.push_back(Engine::SceneManager::GetSceneAt(i));
    }
    scenes.push_back(Engine::SceneManager::PersistentScene());

    std::vector<OrientToFaceObject*> components;
    for (const Engine::Scene& scene : scenes) {
        for (const Engine::GameObject* root : scene.GetRootGameObjects()) {
            for (OrientToFaceObject* component : root->GetComponentsInChildren<OrientToFaceObject>(true)) {
                components.push_back(component);
            }
        }
    }
    for (OrientToFaceObject* component : components) {
        component->OrientToFaceTargetObject();
    }
}

void OrientToFaceObject::Awake() {
    if (GetGameObject().IsStatic()) {
        SetEnabled(false);
    }
}

void OrientToFaceObject::Update() { OrientToFaceTargetObject(); }

} // namespace Korvo
