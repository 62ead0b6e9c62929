#include "framework/audio/MusicSystem.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Korvo::Audio {

void MusicSystem::SetupSceneObjects() {
    Engine::GameObject& object = Engine::GameObject::Create("MusicSystem", Engine::SceneManager::PersistentScene());
    Engine::AudioSource& voice = object.AddComponent<Engine::AudioSource>();
    voice.playOnAwake = false;
    source = voice;
}

void MusicSystem::Cleanup() {
    if (Engine::AudioSource* voice = source.Get()) {
        Engine::Object::Destroy(&voice->GetGameObject());
    }
    source = nullptr;
}

void MusicSystem::Play(MusicConfig* music) {
    if (!music) {
        throw Engine::ArgumentNullError("music cannot be null");
    }
    if (!music->clip) {
        throw Engine::ArgumentNullError("music.clip cannot be null");
    }
    currentMusic = music;
    Engine::AudioSource* voice = source.Get();
    if (!voice) {
        return;
    }
    voice->SetLoop(music->loop);
    voice->SetVolume(music->volume * masterVolume);
    if (voice->GetClip() && voice->GetClip()->Name() == music->clip->Name()) {
        return;
    }
    voice->SetClip(music->clip);
    voice->Play();
}

void MusicSystem::Pause() {
    if (!currentMusic) {
        throw Engine::InvalidOperationError("Cannot pause music - not playing!");
    }
    if (Engine::AudioSource* voice = source.Get()) {
        voice->Pause();
    }
}

void MusicSystem::Resume() {
    if (!currentMusic) {
        throw Engine::InvalidOperationError("Cannot resume music - not playing!");
    }
    if (Engine::AudioSource* voice = source.Get()) {
        voice->UnPause();
    }
}

void MusicSystem::Stop() {
    if (Engine::AudioSource* voice = source.Get()) {
        voice->Stop();
        voice->SetClip(nullptr);
    }
    currentMusic = nullptr;
}

void MusicSystem::SetMasterVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    Engine::AudioSource* voice = source.Get();
    MusicConfig* music = currentMusic.Get();
    if (voice && music && voice->IsPlaying()) {
        voice->SetVolume(masterVolume * music->volume);
    }
}

} // namespace Korvo::Audio
