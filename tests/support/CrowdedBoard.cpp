#include "tests/support/CrowdedBoard.h"

#include "match/LevelManager.h"
#include "match/board/Avatar.h"
#include "match/board/Building.h"
#include "world/regions/RegionsManager.h"

namespace {

constexpr int Teams = 4, Rows = 3;

/// Each team has a column to itself, so nobody fights and the match never ends.
std::string LevelText() {
    Json buildings = Json::NewArray(), positions = Json::NewArray();
    for (int id = 0; id < Teams * Rows; ++id) {
        const int column = id % Teams, row = id / Teams;
        buildings.Append(Json::NewObject(
            {{"team", column + 1}, {"type", (column + row) % 4}, {"id", id}, {"startScore", 35}, {"maxScore", 65}}));
        positions.Append(ToJson(Vec3(column * 4 - 6, 0, row * 9 - 9)));
    }
    return Json::NewObject({{"buildings", buildings}, {"buildings_pos", positions}}).Dump();
}

} // namespace

CrowdedBoard::CrowdedBoard(int units, int region) {
    StartMatch(5, LevelText());
    RegionsManager::Instance()->LoadEnvironment(region);
    const auto building = [](int id) { return LevelManager::Instance()->GetBuildingByID(id); };
    constexpr int Senders = Teams * (Rows - 1);
    for (int id = 0; id < Senders; ++id) building(id)->AttemptConnectTo(*building(id + Teams));

    // Counted as they go, since looking through the scene would cost more than the crowd.
    beforeFrame.Add(this, [=, this, next = 0]() mutable {
        std::erase_if(units_, [](const Ref<Avatar>& unit) { return !unit || !unit->object().activeInHierarchy(); });
        for (int missing = std::min(units - UnitCount(), Senders / 2); missing > 0; --missing)
            units_.push_back(building(next++ % Senders)->SpawnAvatar());
    });
    Run(3s);
}
