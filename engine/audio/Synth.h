#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Score.h"

namespace Synth {

constexpr int SampleRate = 44100;

/// Rendered sound, channels interleaved.
struct Samples {
    int channels = 1;
    std::vector<int16_t> data;
};

/// Plays a score into memory, the same every time and on any thread. A loop is stereo, and what rings past its end is
/// heard over its beginning; anything else is mono, so that it can be placed in the world.
Samples Render(const Score& score);

} // namespace Synth
