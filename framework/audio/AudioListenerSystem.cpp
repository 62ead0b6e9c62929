#include "framework/audio/AudioListenerSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Korvo::Audio {

namespace {
Engine::Ref<Engine::AudioListener>& Stored() {
    static Engine::Ref<Engine::AudioListener> listener;
    return listener;
}
} // namespace

Engine::AudioListener* AudioListenerSystem::Listener() { return Stored().Get(); }

void AudioListenerSystem::SetListener(Engine::AudioListener* listener) { Stored() = Engine::Ref<Engine::AudioListener>(listener); }

void AudioListenerSystem::SetupSceneObjects() {
    Engine::GameObject& object = Engine::GameObject::Create("AudioListener", Engine::SceneManager::PersistentScene());
    SetListener(&object.AddComponent<Engine::AudioListener>());
}

void AudioListenerSystem::Cleanup() {
    if (Engine::AudioListener* listener = Listener()) {
        Engine::Object::Destroy(&listener->GetGameObject());
    }
    SetListener(nullptr);
}

} // namespace Korvo::Audio
