/*
 * Drives one main playback and a list of one-shots on the current output, which is looked up
 * afresh at each call. `playing` holds the main playback's id, 0 for none; it is not reset when a
 * clip runs out, so whether it still sounds is asked of the output. `paused` covers the main
 * playback and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

namespace Engine {

void AudioSource::SetClip(AudioClipPtr value) {
    // Setting the same clip again leaves it playing.
    if (value == clip) {
        return;
    }
    if (AudioOutput* output = AudioOutput::Current(); output && playing != 0) {
        output->Stop(playing);
    }
    playing = 0;
    paused = false;
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (AudioOutput* output = AudioOutput::Current(); output && playing != 0) {
        output->SetVolume(playing, volume);
    }
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (AudioOutput* output = AudioOutput::Current(); output && playing != 0) {
        output->SetLoop(playing, loop);
    }
}

void AudioSource::Play() {
    AudioOutput* output = AudioOutput::Current();
    // Playing again restarts the clip: the old playback is stopped first so that the two don't
    // overlap. One-shots are left alone.
    if (output && playing != 0) {
        output->Stop(playing);
    }
    playing = 0;
    paused = false;
    if (output && clip) {
        playing = output->Start(clip, std::clamp(volume, 0.0f, 1.0f), loop);
    }
}

void AudioSource::Pause() {
    AudioOutput* output = AudioOutput::Current();
    if (!output) {
        return;
    }
    paused = true;
    if (playing != 0) {
        output->Pause(playing);
    }
    for (const AudioOutput::PlaybackId oneShot : oneShots) {
        output->Pause(oneShot);
    }
}

void AudioSource::UnPause() {
    AudioOutput* output = AudioOutput::Current();
    if (!output) {
        return;
    }
    paused = false;
    if (playing != 0) {
        output->Resume(playing);
    }
    for (const AudioOutput::PlaybackId oneShot : oneShots) {
        output->Resume(oneShot);
    }
}

void AudioSource::Stop() {
    if (AudioOutput* output = AudioOutput::Current()) {
        if (playing != 0) {
            output->Stop(playing);
        }
        for (const AudioOutput::PlaybackId oneShot : oneShots) {
            output->Stop(oneShot);
        }
    }
    // The ids are dropped even without an output to stop them on.
    playing = 0;
    oneShots.clear();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    const AudioOutput* output = AudioOutput::Current();
    // After a change of output the old id is unknown to the new one, so the source counts as not
    // playing.
    return output && playing != 0 && !paused && output->IsActive(playing);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    AudioOutput* output = AudioOutput::Current();
    if (!output || !oneShot) {
        return;
    }
    // Without this the list would grow with every shot, since nothing else removes those that
    // played out.
    ForgetEndedOneShots();
    // The product is clamped too: volume 0.5 at scale 3 gives 1.5 and starts at 1. Later volume
    // changes don't reach this playback.
    oneShots.push_back(output->Start(oneShot, std::clamp(volume * volumeScale, 0.0f, 1.0f), false));
}

void AudioSource::ForgetEndedOneShots() {
    const AudioOutput* output = AudioOutput::Current();
    // Uses the output unchecked: callers must have made sure there is one.
    std::erase_if(oneShots, [output](AudioOutput::PlaybackId id) { return !output->IsActive(id); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

} // namespace Engine
