#include "meta/chests/LevelChestRegistry.h"

#include "engine/core/Log.h"
#include "meta/chests/LevelChestData.h"

void LevelChestSave_0_1::Mend(const JsonFaults& faults) {
    // A chain is under way only once the gauge is full, and the gauge empties only as the chain ends.
    const bool chainUnderWay = nextChest == 1 || nextChest == 2;
    if (!chainUnderWay || !(faults.TookDefault("currentProgress") || currentProgress < 0)) return;
    currentProgress = LevelChestDatabase::Shipped().progression.GetMaxProgress(std::max(level, 0));
    Log::Warning("levelchest_save takes its progress from the chain under way, {}", currentProgress);
}
