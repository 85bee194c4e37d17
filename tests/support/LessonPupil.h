#pragma once

#include "tests/support/Playtest.h"

/// Plays a hand-made level as a newcomer does: closes each popup and copies whatever the hand shows. Says whether the
/// level came to be won.
bool FollowTheHand(Playtest& game, Harness::Duration limit = 180s);
