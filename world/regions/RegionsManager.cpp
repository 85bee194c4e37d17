/*
 * Turns level numbers into regions and swaps the landscape that stands in the scene. Init and
 * LoadEnvironment both go through Stand, which builds the new landscape, clears the old one and
 * keeps the lights as a separate part. CurrentRegion is what is being shown or was just bought,
 * while the registry holds the player's own region, so the two can differ on a hard level.
 */
#include "world/regions/RegionsManager.h"

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Constants.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/regions/RegionObject.h"

namespace {
RunStatic<Ref<RegionsManager>> instance;
}

Ref<RegionsManager> RegionsManager::Instance() { return *instance; }

void RegionsManager::OnCreate() {
    if (!*instance) *instance = this;
}

int RegionsManager::CalculateCurrentRegionByLevel(int level) const {
    // The regions come round again: level 80 gives 80 / 15 = 5, which is the forest once more.
    return Wrap(level / LEVELS_PER_REGION, LEVELS_PER_REGION) % COUNT;
}

float RegionsManager::GetCompletionT(int level) const { return Repeat(float(level) / float(LEVELS_PER_REGION), 1); }

// Integer division drops the remainder, so level 20 gives 15 * 1 + 1 = 16, and level 14 gives 1.
int RegionsManager::GetFirstRegionLevel(int level) const {
    return SaturatingAdd(LEVELS_PER_REGION * (level / LEVELS_PER_REGION), 1);
}

void RegionsManager::Init(int levelDifficulty, PlayerRegistry* playerRegistry) {
    _playerRegistry = playerRegistry;
    // A hard level brings a landscape of its own, which does not take the place of the one the player paid for.
    const bool ownRegion = levelDifficulty > 0;
    CurrentRegion = ownRegion ? LAVA : BoughtRegion();
    // CurrentRegion has just been set to this very region, so Stand returns early if any landscape
    // is up. In story mode only the number is set.
    if (!RemoteConfigLoader::RemoteSettings().StoryMode) Stand(CurrentRegion, !ownRegion);
}

void RegionsManager::LoadEnvironment(int region) { Stand(region, true); }

void RegionsManager::Stand(int region, bool remember) {
    if (regionGmo && region == CurrentRegion) return;

    // Looked up before anything changes, so a number without a prefab throws and leaves the old
    // landscape standing.
    const Template<RegionObject>& source = regionPrefabs.at(size_t(region));
    if (remember)
        SetCurrentRegion(region);
    else
        CurrentRegion = region;
    // ClearRegion must run before the two fields are reassigned, since it destroys whatever they
    // point to.
    const Ref<RegionObject> environment = Instantiate(source, object());
    ClearRegion();
    regionGmo = environment->object();
    // Beside the landscape rather than in it, so that the board stays lit while the landscape is hidden.
    lights = environment->Lights;
    lights->SetParent(object());
}

int RegionsManager::BoughtRegion() const {
    // Without a registry, the current region stands in for the bought one.
    if (!_playerRegistry) return CurrentRegion;
    const int saved = _playerRegistry->CurrentRegion();
    return saved >= 0 && saved < COUNT ? saved : FOREST;
}

void RegionsManager::LoadNextEnvironment() {
    SetCurrentRegion(NextEnvironment());
    // Comes after the purchase is stored, so that CurrentRegion already names the new region.
    TrackRegionUnlocked(CurrentRegion);
}

void RegionsManager::TrackRegionUnlocked(int region) const {
    namespace Names = Constants::Analytics;
    using Jyx::Analytics::AnalyticsManager;
    AnalyticsManager::SendEvent({Names::Region::RegionUnlocked,
                                 {{Names::LevelNumber, GameManager::Instance()->LevelProgress},
                                  {Names::GameCount, AnalyticsManager::s_GameCount()},
                                  {Names::Economy::CurrentCoins, GameManager::Instance()->Coins()},
                                  {Names::Region::RegionName, std::string(EnumName(VisualRegion(region)))},
                                  {Names::Region::RegionNumber, region}}});
}

void RegionsManager::ClearRegion() {
    // Hidden and forgotten at once: destruction waits for the end of the frame, and a load may come before that.
    for (Ref<Object>* part : {&regionGmo, &lights})
        if (const Ref<Object> old = std::exchange(*part, {})) Destroy(old->SetActive(false));
}

void RegionsManager::ShowRegion(bool show) {
    if (regionGmo) regionGmo->SetActive(show);
}

void RegionsManager::SetCurrentRegion(int region) {
    CurrentRegion = region;
    if (_playerRegistry) _playerRegistry->SetCurrentRegion(region);
}
