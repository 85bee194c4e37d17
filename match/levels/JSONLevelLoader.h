#pragma once

#include "match/levels/LevelLayout.h"

/// Builds the board of the level scene from a level text: buildings and walls at once, the bots a frame later. A bad
/// entry stops it there, with a ContentError that names the file and the entry.
class JSONLevelLoader : public Component {
public:
    /// What a level file says of a building, apart from its place and kind.
    struct SwitchedBuildingData {
        BuildingTeam Team;
        int StartingScore, MaxScore, Id;
        bool IsMystery, IsFlying;
    };

    Template<Building> _neutralBuilding, _attackBuilding, _defenceBuilding, _attackDefenceBuilding;
    Template<> _obstacle;

    void GenerateLevel();
    static SwitchedBuildingData GetBuildingDatas(const Building& building);

    void OnStart() override { GenerateLevel(); }

private:
    /// Returns those that have an owner.
    std::vector<Ref<Building>> PlaceBuildings(const LevelLayout& layout);
    void PlaceObstacles(const LevelLayout& layout);
    Routine CreateBots(std::vector<SerializableEditorBot> records);
    /// Lets the owners trade places in pairs, the player first.
    static void SwitchAllBuildings(std::vector<Ref<Building>> owned);
    static void SwitchBuilding(Building& a, Building& b);
    static void Apply(const SwitchedBuildingData& data, Building& building);

    [[noreturn]] void Reject(std::string_view list, size_t index, std::string_view problem) const;
    Vec3 Entry(const std::vector<Vec3>& vectors, std::string_view list, size_t index) const;

    std::string file_;
};
