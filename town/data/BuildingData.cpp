/*
 * Turns the name of a building or resident into its asset path and loads it, and fills a building
 * from JSON, ending with the resident and the icon, which depend on keys read before them.
 */
#include "town/data/BuildingData.h"

#include "engine/render/Model.h"

const TownCharacterData& TownCharacterData::Load(std::string_view name) {
    return Asset<TownCharacterData>("town/characters/" + std::string(name));
}

const BuildingData& BuildingData::Load(std::string_view name) {
    return Asset<BuildingData>("town/buildings/" + std::string(name));
}

void BuildingData::Read(const Json& json) {
    FromJson(json, design);
    ReadKey(json, "title", title);
    ReadKey(json, "size", size);
    ReadKey(json, "experience", experience);
    ReadKey(json, "moveable", moveable);
    ReadKey(json, "isUnique", isUnique);
    // A size of 0 by 2 is refused here, so a loaded building covers at least one cell.
    if (size.x < 1 || size.z < 1) throw JsonError("a footprint is at least one cell each way").Under("size");

    std::string resident;
    ReadKey(json, "characterData", resident);
    if (!resident.empty()) characterData = &TownCharacterData::Load(resident);

    // From the side on which the town's camera first stands.
    icon = Model::Icon(design.model, {.size = 384, .yaw = -35, .pitch = 28});
}
