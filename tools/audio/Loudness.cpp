/*
 * Measures the integrated loudness and true peak of interleaved 48 kHz stereo samples with
 * libebur128. Both Measure overloads go through one template and differ only in the library call
 * that takes their sample type.
 */
#include "tools/audio/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace AudioTools {

namespace {

constexpr unsigned Channels = 2;
constexpr unsigned long Rate = 48000;

struct StateDeleter {
    // ebur128_destroy wants the address of the pointer and nulls it; here that is only the
    // parameter's copy.
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

template <class Sample, class Add>
Loudness MeasureWith(std::span<const Sample> interleaved, Add add) {
    std::unique_ptr<ebur128_state, StateDeleter> state(ebur128_init(Channels, Rate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!state) {
        throw std::runtime_error("libebur128 can't start a measurement");
    }
    // The library counts frames, not samples: 96000 values are 48000 frames, one second. An odd
    // last sample is dropped by the division.
    if (add(state.get(), interleaved.data(), interleaved.size() / Channels) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128 can't take the samples");
    }
    Loudness result{};
    if (ebur128_loudness_global(state.get(), &result.integratedLufs) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128 can't give the integrated loudness");
    }
    double peak = 0.0;
    for (unsigned channel = 0; channel < Channels; ++channel) {
        double channelPeak = 0.0;
        if (ebur128_true_peak(state.get(), channel, &channelPeak) != EBUR128_SUCCESS) {
            throw std::runtime_error("libebur128 can't give the true peak");
        }
        peak = std::max(peak, channelPeak);
    }
    // The peak is linear, with 1.0 as full scale: 0.5 gives about -6.02 dBTP, and silence gives
    // minus infinity.
    result.truePeakDbtp = peak > 0.0 ? 20.0 * std::log10(peak) : -HUGE_VAL;
    return result;
}

} // namespace

Loudness Measure(std::span<const float> interleaved) { return MeasureWith(interleaved, ebur128_add_frames_float); }

Loudness Measure(std::span<const std::int16_t> interleaved) { return MeasureWith(interleaved, ebur128_add_frames_short); }

} // namespace AudioTools
