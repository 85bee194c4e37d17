#pragma once

#include "flow/EGameMode.h"
#include "match/levels/LevelLayout.h"

/// A level as a set lists it: "campaign/Level_7" is `content/levels/campaign/Level_7.json`.
class LevelFile {
public:
    /// When set, this is what every level file reads as. For trying a level out.
    static inline RunStatic<std::optional<LevelText>> Substitute;

    LevelFile() = default;
    explicit LevelFile(std::string path) : path_(std::move(path)) {}

    /// "Level_7"
    std::string name() const { return Content::Stem(file()); }
    LevelText Load() const;

    void Read(const Json& json) { path_ = json.AsString(); }
    Json Write() const { return path_; }
    bool operator==(const LevelFile&) const = default;

private:
    std::string file() const { return "levels/" + path_ + ".json"; }

    std::string path_;
};

/// A level set: the campaign in its order of play, and a pool of battle boards. Past its end it starts over.
class LevelJsonCategory {
public:
    /// How many level numbers, from 0, are hand-made scenes that come before the first entry.
    int _onBoardingLevelCount = 0;
    std::vector<LevelFile> _levelDatas, _battleModeLevelDatas;
    /// The level editor's.
    LevelText debugLevel;
    /// Another order of play, if there is one.
    std::vector<LevelFile> _levelDatasReorder;
    FIELDS(_onBoardingLevelCount, _levelDatas, _battleModeLevelDatas, _levelDatasReorder)

    /// "control" is `content/levels/sets/control.json`; a file that lists "_shuffleLevelDatas" is a shuffling set.
    static LevelJsonCategory& Named(const std::string& name);
    virtual ~LevelJsonCategory() = default;

    /// The level of the coming match, or null if there is none. Seed the shared generator first.
    virtual const LevelFile* GetCurrentLevelData(int levelProgress, EGameMode mode);
    /// Throws std::out_of_range for a hand-made level's number, or when the set is empty.
    const LevelFile& GetLevelDataByLevelIndex(int level);
    /// Empty for a hand-made level.
    std::string GetLevelNameByLevelIndex(int level);
    int GetLevelCount() { return int(LevelDatasReorder().size()); }
    const LevelFile* GetBattleModeLevel() const;

    /// The order of play.
    const std::vector<LevelFile>& LevelDatasReorder();
    const std::vector<LevelFile>& GetOrderRs() const { return _levelDatas; }
    /// Reads "3=12". Throws std::invalid_argument for anything else.
    static void StringToValue(std::string_view text, int& first, int& second);
};

/// A level set that draws from a pool at random once its ordered levels have been played.
class ShuffleLevelJsonCategory : public LevelJsonCategory {
public:
    std::vector<LevelFile> _shuffleLevelDatas;
    void fields(auto&& visit) {
        LevelJsonCategory::fields(visit);
        visit("_shuffleLevelDatas", _shuffleLevelDatas);
    }

    const LevelFile* GetCurrentLevelData(int levelProgress, EGameMode mode) override;

private:
    std::vector<LevelFile> _currentShuffleLevelDatas;
};

/// Names the level set of each cohort.
class LevelCohortCategory {
public:
    std::string controlLevelCategory, newProgressionLevelCategory, newProgression2LevelCategory, newLevels100;
    std::string smallOnBoardingCategory, longOnBoardingCategory, multiplayerMorePlayerCategory;
    std::string smallOnBoardingAndNewProgressionLevelCategory, smallOnBoardingAndNewProgression2LevelCategory;
    std::string longOnBoardingAndNewProgressionLevelCategory, longOnBoardingAndNewProgression2LevelCategory;
    FIELDS(controlLevelCategory, newProgressionLevelCategory, newProgression2LevelCategory, newLevels100,
           smallOnBoardingCategory, longOnBoardingCategory, multiplayerMorePlayerCategory,
           smallOnBoardingAndNewProgressionLevelCategory, smallOnBoardingAndNewProgression2LevelCategory,
           longOnBoardingAndNewProgressionLevelCategory, longOnBoardingAndNewProgression2LevelCategory)

    static LevelCohortCategory& Shipped() { return Asset<LevelCohortCategory>("tables/LevelCohortCategory"); }

    /// This player's set, by the remote settings.
    LevelJsonCategory& GetCurrentLevelJsonCategory() const;
};

/// How long a level may take and how hard it is.
struct LevelTimeProgressionDataElement {
    /// The name of the level's file.
    std::string Id;
    bool IsTimed = false;
    /// Seconds, in three columns of which the remote settings choose one. The timer starts from the third rank's.
    int Rank1Time = 0, Rank2Time = 0, Rank3Time = 0;
    int Rank1TimeB = 0, Rank2TimeB = 0, Rank3TimeB = 0;
    int Rank1TimeC = 0, Rank2TimeC = 0, Rank3TimeC = 0;
    /// 0 normal, 1 hard, 2 extra hard.
    int Difficulty = 0;
    FIELDS(Id, IsTimed, Rank1Time, Rank2Time, Rank3Time, Rank1TimeB, Rank2TimeB, Rank3TimeB, Rank1TimeC, Rank2TimeC,
           Rank3TimeC, Difficulty)
};

/// The timing table.
class LevelTimeProgressionData {
public:
    std::vector<LevelTimeProgressionDataElement> list;
    FIELDS(list)

    static LevelTimeProgressionData& Shipped() {
        return Asset<LevelTimeProgressionData>("tables/LevelTimeProgressionData");
    }

    /// Null for a level without a row.
    const LevelTimeProgressionDataElement* GetDataById(std::string_view id) const;
};
