#pragma once

#include "engine/Core.h"
#include "services/persistence/Save.h"

/// The player's territory on the planet, as it is saved.
struct HexMapSave_0_1 : Save {
    int planetId = 0;
    /// The player's level when the territory last grew. Below 0 when that is not known: the territory then says how
    /// many rings it has grown.
    int level = 0;
    std::vector<int> playerTileIds;
    FIELDS(planetId, level, playerTileIds)
    /// Not saved: some of the tiles could not be read, and the level says which rings they were in.
    bool tilesLost = false;

    void Mend(const JsonFaults& faults) {
        if (faults.TookDefault("level")) level = -1;
        tilesLost = faults.LostAnyOf("playerTileIds");
    }
};

/// What anyone may read of the territory.
class IHexMapProfile {
public:
    virtual ~IHexMapProfile() = default;
    virtual int PlanetId() const = 0;
    virtual int Level() const = 0;
    virtual const std::vector<int>& PlayerTileIds() const = 0;
    /// Whether some of the saved tiles could not be read.
    virtual bool TilesLost() const = 0;
};

/// Wraps the saved record.
class HexMapProfile : public IHexMapProfile {
public:
    explicit HexMapProfile(std::shared_ptr<HexMapSave_0_1> record = std::make_shared<HexMapSave_0_1>())
        : content(std::move(record)) {}

    const std::shared_ptr<HexMapSave_0_1>& Content() const { return content; }
    int PlanetId() const override { return content->planetId; }
    int Level() const override { return content->level; }
    const std::vector<int>& PlayerTileIds() const override { return content->playerTileIds; }
    bool TilesLost() const override { return content->tilesLost; }

    void SetPlanetId(int id) { content->planetId = id; }
    void SetLevel(int level) { content->level = level; }
    void AddTile(int id) { content->playerTileIds.push_back(id); }
    void RemoveTile(int id) {
        auto& ids = content->playerTileIds;
        if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
    }

private:
    std::shared_ptr<HexMapSave_0_1> content;
};

namespace ZrkHexMap {

/// Makes every change to the territory and announces it, which gets it saved.
class HexMapRegistry : public IRegistry {
public:
    explicit HexMapRegistry(::HexMapProfile profile) : profile_(std::move(profile)) {}

    const IHexMapProfile& HexMapProfile() const { return profile_; }

    void SetPlanetId(int id) { profile_.SetPlanetId(id), OnChanged(); }
    void SetPlanetLevel(int level) { profile_.SetLevel(level), OnChanged(); }
    void AddToPlayerTiles(int id) { profile_.AddTile(id), OnChanged(); }

private:
    ::HexMapProfile profile_;
};

} // namespace ZrkHexMap
