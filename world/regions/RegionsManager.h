#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class PlayerRegistry;
class RegionObject;

/// Knows which of the five landscapes a level belongs to, and keeps at most one of them standing.
class RegionsManager : public Component {
public:
    /// Regions are passed around as these numbers.
    enum VisualRegion : int { FOREST, BEACH, ICE, LAVA, DESERT, COUNT };

    /// The first manager that was created, for as long as it lives.
    static Ref<RegionsManager> Instance();

    int CurrentRegion = FOREST;
    int NEW_REGION_COST = 1000;
    int LEVELS_PER_REGION = 15;
    std::vector<Sprite> regionIcons;
    std::vector<Template<RegionObject>> regionPrefabs;
    Ref<Object> regionGmo, lights;

    int CalculateCurrentRegionByLevel(int level) const;
    static int GetNextVisualRegion(int region) { return region + 1 < COUNT ? region + 1 : FOREST; }
    Sprite GetRegionIcon(int region) const { return regionIcons.at(size_t(region)); }
    /// How far a level is through its region, from 0 up to 1.
    float GetCompletionT(int level) const;
    int GetFirstRegionLevel(int level) const;
    /// "FOREST" and so on, as analytics know them.
    std::string CurrentRegionName() const { return std::string(EnumName(VisualRegion(CurrentRegion))); }

    /// Before every match: hard levels are played on lava and others in the region the player bought, unless a
    /// landscape is standing.
    void Init(int levelDifficulty, PlayerRegistry* playerRegistry);
    void LoadEnvironment(int region);
    /// The one for sale: the one after the region the player bought, whatever the last match was played in.
    int NextEnvironment() const { return GetNextVisualRegion(BoughtRegion()); }
    /// The player has bought the next region. It is recorded, but nothing is built.
    void LoadNextEnvironment();
    void TrackRegionUnlocked(int region) const;
    void ClearRegion();
    void ShowRegion(bool show);

    void OnCreate() override;

private:
    void SetCurrentRegion(int region);
    /// As the player's save holds it; the forest before anything was bought, or for a number that is no region.
    int BoughtRegion() const;
    /// Steps of LoadEnvironment; `remember` stores the region as the player's.
    void Stand(int region, bool remember);

    /// The hub's, which is handed over anew before every match.
    PlayerRegistry* _playerRegistry = nullptr;
};
