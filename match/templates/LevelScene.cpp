/*
 * Assembles the objects that a level scene starts from. The referee gets its stage, cursor,
 * prefabs and time table in one place, and the JSON scene adds a loader that holds a template for
 * each kind of building and for obstacles.
 */
#include "match/templates/LevelScene.h"

#include "match/LevelManager.h"
#include "match/bots/BotConfig.h"
#include "match/levels/JSONLevelLoader.h"
#include "match/levels/LevelSets.h"
#include "match/templates/MatchTemplates.h"

Ref<LevelManager> BuildReferee() {
    // The bots' table is read only when no BotManager exists, so one that is already there is kept
    // and not doubled.
    if (!BotManager::Instance()) Content::Load("tables/Bots.json", *Object::Create("BotManager").Add<BotManager>());

    const auto referee = Object::Create("LevelManager").Add<LevelManager>();
    referee->gameCamera = BuildLevelStage();
    referee->cursor = BuildCursor(Object::Create("Cursor"));
    referee->coinPrefab = CoinTemplate();
    referee->bossPrefab = BossTemplate();
    referee->levelTimeProgressionData = &LevelTimeProgressionData::Shipped();
    return referee;
}

void BuildJSONLevelsScene() {
    BuildReferee();
    const auto loader = Object::Create("JSONLevelLoader").Add<JSONLevelLoader>();
    loader->_neutralBuilding = BuildingTemplate(BuildingType::REGULAR);
    loader->_defenceBuilding = BuildingTemplate(BuildingType::DEFENSE);
    loader->_attackBuilding = BuildingTemplate(BuildingType::ATTACK);
    loader->_attackDefenceBuilding = BuildingTemplate(BuildingType::ATTACK_AND_DEFENSE);
    loader->_obstacle = ObstacleTemplate();
}
