/*
 * Reports the menu scene as loaded, then compares the current region with the one shown on each
 * late update and swaps the island when they differ.
 */
#include "flow/menu/Diorama.h"

#include "flow/GameManager.h"
#include "world/regions/RegionsManager.h"

void Diorama::OnStart() {
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->OnMenuSceneLoaded();
}

void Diorama::OnLateUpdate() {
    const Ref<RegionsManager> regions = RegionsManager::Instance();
    if (!regions) return;

    scenery->SetActive(!regions->regionGmo);
    // shownRegion_ starts at -1, which is no index into the list, so the first pass with a manager
    // builds an island.
    if (regions->CurrentRegion == shownRegion_) return;
    shownRegion_ = regions->CurrentRegion;
    if (island_) Destroy(island_->SetActive(false));
    // at() throws when the list has no entry for the region.
    island_ = Instantiate(islands.at(size_t(shownRegion_)), scenery);
}
