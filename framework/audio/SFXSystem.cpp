#include "framework/audio/SFXSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Korvo::Audio {

void SFXSystem::SetupSceneObjects() {
    for (int i = 0; i < NumOfSources; ++i) {
        Engine::GameObject& object =
            Engine::GameObject::Create("AudioSource" + std::to_string(i), Engine::SceneManager::PersistentScene());
        Engine::AudioSource& voice = object.AddComponent<Engine::AudioSource>();
        voice.playOnAwake = false;
        sources[static_cast<std::size_t>(i)] = voice;
    }
}

void SFXSystem::Cleanup() {
    for (int i = NumOfSources - 1; i >= 0; --i) {
        if (Engine::AudioSource* voice = sources[static_cast<std::size_t>(i)].Get()) {
            Engine::Object::Destroy(&voice->GetGameObject());
        }
    }
    sources.fill(nullptr);
}

Engine::AudioSource* SFXSystem::Source(int index) const {
    return index >= 0 && index < NumOfSources ? sources[static_cast<std::size_t>(index)].Get() : nullptr;
}

void SFXSystem::PlayOneShot(SFXConfig* sfx, float delayTime) {
    if (!sfx) {
        throw Engine::ArgumentNullError("sfx cannot be null");
    }
    Engine::AudioClipPtr clip = sfx->GetNextClip();
    if (delayTime > 0.0f) {
        StartRoutine(PlayAfter(delayTime, std::move(clip), sfx->volume));
        return;
    }
    PlayOnNextVoice(clip, sfx->volume);
}

Engine::Routine SFXSystem::PlayAfter(float delayTime, Engine::AudioClipPtr clip, float volume) {
    co_await Engine::Seconds(delayTime);
    if (SFXSystem* system = Systems::Get<SFXSystem>()) {
        system->PlayOnNextVoice(clip, volume);
    }
}

void SFXSystem::PlayOnNextVoice(const Engine::AudioClipPtr& clip, float volume) {
    Engine::AudioSource* voice = sources[static_cast<std::size_t>(currentSourceIndex)].Get();
    currentSourceIndex = (currentSourceIndex + 1) % NumOfSources;
    if (voice) {
        voice->SetVolume(volume);
        voice->PlayOneShot(clip, masterVolume);
    }
}

void SFXSystem::SetMasterVolume(float volume) { masterVolume = std::clamp(volume, 0.0f, 1.0f); }

} // namespace Korvo::Audio
