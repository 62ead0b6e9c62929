#pragma once
// Loudness: the integrated loudness (ITU-R BS.1770-4 / EBU R 128, in LUFS) and the true peak
// (4x oversampled, in dBTP) of stereo 48 kHz samples, measured with libebur128. Shared by the
// synthesiser, which levels what it renders, and by the check over the committed files.

#include <cstddef>
#include <cstdint>
#include <span>

namespace AudioTools {

struct Loudness {
    double integratedLufs; // -inf for a sound shorter than one 400 ms gating block or silent
    double truePeakDbtp;
};

// Interleaved left/right samples at 48 kHz.
Loudness Measure(std::span<const float> interleaved);
Loudness Measure(std::span<const std::int16_t> interleaved);

} // namespace AudioTools
