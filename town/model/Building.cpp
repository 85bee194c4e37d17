/*
 * Ties a building to its data, grid cell and object.
 */
#include "town/model/Building.h"

#include "town/data/BuildingData.h"
#include "town/life/NPCEmojiHandler.h"

namespace ZrkTown {

void Building::SetData(const BuildingData& data) {
    _data = &data;
    // A size of 3 by 2 puts the centre at (1.5, 0, 1) from the corner.
    _centerOffset = WithY(Vec3(data.size) * 0.5f, 0);
}

void Building::SetPosition(Vec3i cell) {
    _position = cell;
    object().SetPosition(WithY(Vec3(cell), 0));
}

void Building::OnBuildingPlaced() {
    if (emojiOnPlaced) emojiOnPlaced->ShowHappyEmoji();
}

} // namespace ZrkTown
