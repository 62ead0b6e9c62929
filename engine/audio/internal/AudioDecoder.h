#pragma once
// AudioDecoder: reads OGG Vorbis (libvorbisfile) and WAV (SDL's reader, every encoding SDL
// knows) into AudioClip's playback format, converting the rate and channel count with SDL's
// audio stream. Needs no audio device, so clips decode
// before the device opens, headless, and on any thread. Internal to engine/audio.

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine::Detail {

// The samples of `file`. A missing, unreadable or malformed file raises Engine::Exception
// naming the file and the fault.
AudioClip::Samples DecodeAudioFile(const std::filesystem::path& file);
// The samples of a file's bytes; `file` names it in errors.
AudioClip::Samples DecodeAudio(const std::filesystem::path& file, const std::string& bytes);

} // namespace Engine::Detail
