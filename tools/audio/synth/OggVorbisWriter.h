#pragma once
// WriteOggVorbis: encodes a stereo 48 kHz buffer as an Ogg Vorbis file (libvorbisenc, variable
// bit rate at `quality` from -0.1 to 1). The stream's serial number comes from `serial`, so the
// same samples give the same file.

#include <cstdint>
#include <filesystem>

#include "tools/audio/synth/Dsp.h"

namespace Synth {

void WriteOggVorbis(const std::filesystem::path& file, const Buffer& buffer, float quality, std::uint32_t serial);

} // namespace Synth
