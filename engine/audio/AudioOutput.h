#pragma once

/// Where a run's sound goes. Without a sound card, Speakers is as None; Loopback mixes into memory, for tests.
enum class AudioOutput { None, Speakers, Loopback };
