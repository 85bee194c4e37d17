/*
 * Runs once from OnStart: GenerateLevel picks the level text by game mode, parses it, places the
 * buildings, perhaps shuffles their owners, then places the walls and starts the routine that
 * creates the bots. Settings reach a building through Apply, both at placement and when two
 * buildings trade. Index and range errors go through Reject, which throws, so whatever was placed
 * before the bad entry stays in the scene.
 */
#include "match/levels/JSONLevelLoader.h"

#include "flow/GameManager.h"
#include "foundation/utilities/ExtensionMethodsList.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/bots/BotConfig.h"
#include "match/levels/LevelSets.h"
#include "meta/daily/DailyChallengesManager.h"

namespace {
/// Null for a team that cannot have a bot.
const char* BotName(BuildingTeam team) {
    switch (team) {
    case BuildingTeam::RED: return "RED_BOT";
    case BuildingTeam::GREEN: return "GREEN_BOT";
    case BuildingTeam::YELLOW: return "YELLOW_BOT";
    default: return nullptr;
    }
}
} // namespace

void JSONLevelLoader::GenerateLevel() {
    // Without the hub the referee is already on its way to the first scene.
    const auto hub = GameManager::Instance();
    if (!hub) return;

    const LevelText level = hub->GameMode() == EGameMode::DAILY_CHALLENGE
                                ? hub->dailyChallengesManager->GetTodaysLevel().Load()
                                : hub->CurrentLevelData();
    // Reject puts this name in its errors, so it has to be set before anything is placed.
    file_ = level.file;
    const LevelLayout layout = LevelLayout::Parse(level);
    LevelManager::Instance()->SetIsLevelVariation(layout.isVariationPossible);

    const auto owned = PlaceBuildings(layout);
    // The comparison is strict: with 50 levels in the set, a progress of 50 keeps the file's
    // layout and 51 lets the owners trade.
    if (layout.isVariationPossible && hub->LevelJsonCategory()->GetLevelCount() < hub->LevelProgress)
        SwitchAllBuildings(owned);
    PlaceObstacles(layout);
    StartRoutine(CreateBots(layout.bots));
}

std::vector<Ref<Building>> JSONLevelLoader::PlaceBuildings(const LevelLayout& layout) {
    // Indexed by the number of the record's type, so the order matters: 0 is neutral, 1 defence, 2
    // attack, 3 both. It differs from the order of the fields in the class.
    const std::array byType{&_neutralBuilding, &_defenceBuilding, &_attackBuilding, &_attackDefenceBuilding};
    std::vector<Ref<Building>> owned;
    for (size_t i = 0; i < layout.buildings.size(); ++i) {
        const SerializableEditorBuilding& record = layout.buildings[i];
        // As a size_t a negative number becomes huge, so this one comparison guards both ends of
        // the array.
        if (size_t(record.type) >= byType.size())
            Reject("buildings", i, fmt::format("type {} is out of range", int(record.type)));
        if (EnumName(record.team).empty())
            Reject("buildings", i, fmt::format("team {} is out of range", int(record.team)));

        const auto building =
            Instantiate(*byType[size_t(record.type)], Entry(layout.buildings_pos, "buildings_pos", i));
        Apply({record.team, record.startScore, record.maxScore, record.id, record.isMystery, record.isFlying},
              *building);
        if (record.team != BuildingTeam::NONE) owned.push_back(building);
    }
    return owned;
}

void JSONLevelLoader::PlaceObstacles(const LevelLayout& layout) {
    for (size_t i = 0; i < layout.obstacles_pos.size(); ++i) {
        // Rotation and scale are fetched before the wall is created, so a list that is too short
        // throws without leaving a half-placed wall.
        const Quat rotation = Euler(Entry(layout.obstacles_rot, "obstacles_rot", i));
        const Vec3 scale = Entry(layout.obstacles_scale, "obstacles_scale", i);
        Instantiate(_obstacle, {}, [&](Object& wall) {
            wall.SetPosition(layout.obstacles_pos[i]).SetRotation(rotation).SetLocalScale(scale);
        });
    }
}

// Takes the records by value because the routine resumes a frame later, when GenerateLevel has
// returned and its layout is gone.
Routine JSONLevelLoader::CreateBots(std::vector<SerializableEditorBot> records) {
    // By then the buildings that the scripts name have registered.
    co_await NextFrame();
    for (size_t i = 0; i < records.size(); ++i) {
        const SerializableEditorBot& record = records[i];
        const char* name = BotName(record.team);
        if (!name) Reject("bots", i, fmt::format("team {} is out of range", int(record.team)));

        const auto bot = Object::Create(name).Add<Bot>();
        // The campaign gives null here, and the timing then comes from the level's own record,
        // with -1 for no limit on candidates.
        if (const BotActionConfig* config = BotManager::Instance()->GetSetuppedActionConfig())
            bot->InitActionConfig(*config, true);
        else
            bot->InitActionConfig({.decisionMakingTimeRange{record.minDecisionMakingTime, record.maxDecisionMakingTime},
                                   .maxDecisionCapacity = -1},
                                  false);
        bot->SetData(record);
        bot->Init();
    }
}

void JSONLevelLoader::SwitchAllBuildings(std::vector<Ref<Building>> owned) {
    const auto player = std::ranges::find_if(owned, [](const auto& one) { return one->team == BuildingTeam::BLUE; });
    // Null when the player owns nothing; the first pair is then drawn wholly at random.
    Ref<Building> first = player == owned.end() ? nullptr : *player;
    const auto take = [&](Ref<Building> chosen) {
        if (!chosen) chosen = ExtensionMethodsList::GetRandomValue(owned);
        // Removing the chosen building keeps it from being drawn again, as its own partner or in a
        // later pair.
        std::erase(owned, chosen);
        return chosen;
    };
    // With red, blue and green, blue trades with one of the other two and the third keeps its
    // place. An odd building out is never switched.
    while (owned.size() >= 2) {
        // The exchange empties `first`, so only the first pair is sure to include the player. The
        // separate statement also fixes that `a` is taken before its partner.
        const auto a = take(std::exchange(first, {}));
        SwitchBuilding(*a, *take({}));
    }
}

void JSONLevelLoader::SwitchBuilding(Building& a, Building& b) {
    // A copy made before `a` is overwritten; without it both buildings would end up with b's data.
    const SwitchedBuildingData ofA = GetBuildingDatas(a);
    Apply(GetBuildingDatas(b), a);
    Apply(ofA, b);
}

JSONLevelLoader::SwitchedBuildingData JSONLevelLoader::GetBuildingDatas(const Building& building) {
    return {building.team, building.startingScore,     building.maxScore,
            building.id,   building.isMysteryBuilding, building.isFlyingBuilding};
}

void JSONLevelLoader::Apply(const SwitchedBuildingData& data, Building& building) {
    building.team = data.Team;
    building.startingScore = data.StartingScore;
    building.maxScore = data.MaxScore;
    building.id = data.Id;
    building.isMysteryBuilding = data.IsMystery;
    building.isFlyingBuilding = data.IsFlying;
    // Comes last so that it runs with the new values in place. A switched building goes through
    // Init a second time.
    building.Init();
}

void JSONLevelLoader::Reject(std::string_view list, size_t index, std::string_view problem) const {
    throw ContentError(file_, fmt::format("{}[{}]: {}", list, index, problem));
}

Vec3 JSONLevelLoader::Entry(const std::vector<Vec3>& vectors, std::string_view list, size_t index) const {
    if (index >= vectors.size()) Reject(list, index, "the index is out of range");
    // Reached only for a valid index; a missing fourth position is reported as buildings_pos[3].
    return vectors[index];
}
