#pragma once

#include "tests/support/Playtest.h"
#include "town/TownManager.h"
#include "town/data/TownProgressionData.h"
#include "town/model/Building.h"
#include "town/model/TownRegistry.h"

class Camera;

/// The whole real game with the town as its menu.
class TownPlaytest : public Playtest {
public:
    TownPlaytest() { Remote("MetaMode", 0); }

    /// Plants the town's save, for the next launch.
    void PlantTown(const TownSave_0_1& save);
    /// Launches, or launches again, and runs until the town is up.
    void OpenTown(int level = 5);
    /// From the town, wins an easy match by real gestures and comes back.
    void WinALevel();
    /// Loads the scene again, as coming back from a match does.
    void Revisit();

    TownManager& town() const { return *FindInScene<TownManager>(); }
    const TownProfile& profile() const { return town().TownRegistry().TownProfile(); }
    Camera& camera() const;
    /// Where each building but the town centre stands, by its id.
    std::map<std::string, std::pair<int, int>> Layout() const;
    /// Once the camera has come to rest.
    Vec2 OnScreen(Vec3 world);
    /// Drags the selected building until its first cell is that one.
    void DragTo(Vec3i cell);

private:
    void AwaitTown();
};

/// A save in which that many buildings, of every kind in turn, want cells all over a grid of that radius.
TownSave_0_1 CrowdedTown(int buildings, int radius);
