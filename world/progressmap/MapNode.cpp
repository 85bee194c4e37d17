/*
 * Dresses a level's node on the map: number, team colours, a tower for each slot and, where
 * templates exist, an island. UpdateNode sets all of it from the level, while locking and
 * unlocking later repaint the castle and leave the island alone.
 */
#include "world/progressmap/MapNode.h"

#include "engine/effects/Particles.h"
#include "engine/motion/Tween.h"
#include "engine/ui/WorldGraphics.h"
#include "flow/GameManager.h"
#include "match/board/BuildingTeam.h"
#include "match/board/MaterialsManager.h"
#include "world/progressmap/WorldMapManager.h"

void NodeEnvironment::ClearProps() {
    for (const auto& anchor : m_PropsPosition) DestroyChildren(*anchor);
}

void SlotLevelBuilding::Init(const MaterialPtr& light, const MaterialPtr& dark) {
    const int shown = Random::Decoration().Range(0, int(objects.size()));
    for (int i = 0; const auto& model : objects) model->SetActive(i++ == shown);
    for (const auto& renderer : lightColors) renderer->sharedMaterial = light;
    for (const auto& renderer : darkColors) renderer->sharedMaterial = dark;
}

void MapNode::UpdateNode(int level) {
    m_Level = level;
    // Levels count from 0 and the label from 1; saturating keeps the largest int from overflowing.
    m_LevelText->text = std::to_string(SaturatingAdd(level, 1));
    // With a LevelProgress of 5, level 4 is blue and level 5 still red.
    SetColorNode(level < GameManager::Instance()->LevelProgress);
    if (!m_Island.empty()) RaiseIsland();
}

// The level settles both choice and turn, so a node looks the same each time: with three islands,
// level 5 takes the one at index 2, turned by 90 degrees.
void MapNode::RaiseIsland() {
    if (m_Environment) Destroy(m_Environment->object());
    m_RegionDatas = &WorldMapManager::Instance()->Datas().RegionOf(m_Level);

    // Beside the node rather than under it, so that a bump shakes the castle and not the land.
    m_Environment = Instantiate(m_Island[size_t(Wrap(m_Level, std::ssize(m_Island)))], object().position(),
                                Euler({0, 90.f * float(m_Level % 4), 0}), object().parent());
    m_RegionDatas->SetIslsand(*m_Environment);
    for (const auto& anchor : m_Environment->PropsPosition()) m_RegionDatas->CreateProps(*anchor);
}

void MapNode::SetColorNode(bool unlocked) {
    const Ref<MaterialsManager> materials = MaterialsManager::Instance();
    if (!materials) return;

    const auto& fit = materials->GetBuildingFit(unlocked ? BuildingTeam::BLUE : BuildingTeam::RED);
    m_LevelText->outlineColor = fit.lightMat->color();
    // Init draws a tower again, so a change of colour can change the towers too.
    for (const auto& slot : m_SlotLevelBuildings) slot->Init(fit.lightMat, fit.darkMat);
    m_BaseRenderer->sharedMaterial = fit.lightMat;
}

void MapNode::UnlockLevel() {
    SetColorNode(true);
    m_UnlockParticles->Play();
}

void MapNode::BumpNode(float duration, float strength, int vibrato, Action callback) {
    // Finishes a running shake first, so that the new one does not take a half-shaken scale as its
    // rest.
    Tweens::Complete(object());
    const Tween shake = Tweens::ShakeScale(object(), duration, strength, vibrato, 90, true);
    if (callback) shake.OnComplete(std::move(callback));
}
