#pragma once

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "tests/support/SdkEvents.h"
#include "tests/support/TownPlaytest.h"

/// The town of a player who has the level chest and, from level 3, the collection.
class RewardsPlaytest : public TownPlaytest {
public:
    RewardsPlaytest() { Remote("enableCollectionMeta", true).Remote("collectionUnLockAtLevel", 3); }

    SdkEvents events;

    void Open(int level = 5) {
        OpenTown(level);
        events.Listen();
        Step(2);
    }
    /// Quits and comes back, with nothing planted anew.
    void Restart() {
        Boot();
        Await("The town", [this] { return CanPress("_OnPlayButtonPressed"); });
    }
    void PressWhenThere(std::string_view name) {
        Await(name, [&] { return CanPress(name); });
        Press(name);
    }
    PlayerRegistry& player() const { return *hub().PlayerRegistry(); }
};
