/*
 * Keeps the enabled listeners in the order they were enabled and, after each change, tells the
 * current output whether there are any. When the first is disabled, the next in line becomes the
 * active one.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Engine {

namespace {
std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> enabled;
    return enabled;
}

void TellOutput() {
    if (AudioOutput* output = AudioOutput::Current()) {
        output->SetHeard(!Enabled().empty());
    }
}
} // namespace

AudioListener* AudioListener::Active() { return Enabled().empty() ? nullptr : Enabled().front(); }

void AudioListener::OnEnable() {
    Enabled().push_back(this);
    TellOutput();
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), this);
    TellOutput();
}

} // namespace Engine
