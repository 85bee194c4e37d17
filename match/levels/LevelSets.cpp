/*
 * Decides which level file is played. LevelCohortCategory turns the remote settings into the name
 * of a set, Named loads that set, and GetCurrentLevelData picks a file from it by progress or, for
 * battles in a plain set, at random. Plain sets start over after their last level, while shuffle
 * sets go on with random picks from a second list. Progress counts from the first onboarding
 * level, so the onboarding count is subtracted before indexing.
 */
#include "match/levels/LevelSets.h"

#include <charconv>

#include "services/settings/RemoteConfigLoader.h"

namespace {
// The pointer leads into the list that was passed in, so it holds only while that list is
// unchanged.
const LevelFile* AnyOf(const std::vector<LevelFile>& levels) {
    return levels.empty() ? nullptr : &levels[size_t(Random::Range(0, int(levels.size())))];
}

int ParseInteger(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked as well: "12a"
    // would otherwise pass as 12. A number too big for an int is refused through `error`.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    return value;
}
} // namespace

// A substitute, when there is one, replaces both the text and the file name that errors will show.
LevelText LevelFile::Load() const { return *Substitute ? **Substitute : LevelText{file(), Content::Text(file())}; }

LevelJsonCategory& LevelJsonCategory::Named(const std::string& name) {
    const std::string path = "levels/sets/" + name;
    auto& set = Asset<ShuffleLevelJsonCategory>(path);
    // The path is first read as a shuffle set. An empty shuffle list means a plain set, and the
    // same path is then read as that type.
    return set._shuffleLevelDatas.empty() ? Asset<LevelJsonCategory>(path) : set;
}

const std::vector<LevelFile>& LevelJsonCategory::LevelDatasReorder() {
    // Filled on first use from the original list, which itself stays as it was.
    if (_levelDatasReorder.empty()) _levelDatasReorder = _levelDatas;
    return _levelDatasReorder;
}

const LevelFile* LevelJsonCategory::GetCurrentLevelData(int levelProgress, EGameMode mode) {
    if (mode == EGameMode::BATTLE) return GetBattleModeLevel();
    // Null stands for an onboarding level, which has no file here, or for an empty set.
    if (levelProgress < _onBoardingLevelCount || GetLevelCount() == 0) return nullptr;
    return &GetLevelDataByLevelIndex(levelProgress);
}

const LevelFile& LevelJsonCategory::GetLevelDataByLevelIndex(int level) {
    if (level < _onBoardingLevelCount || GetLevelCount() == 0)
        throw std::out_of_range(fmt::format("the level set has no file for level {}", level));
    // With 3 onboarding levels and 10 files, level 3 gives index 0, level 12 index 9, and level 13
    // index 0 again. The subtraction is done in 64 bits so that it cannot overflow.
    return LevelDatasReorder()[size_t(Wrap(int64_t(level) - _onBoardingLevelCount, GetLevelCount()))];
}

std::string LevelJsonCategory::GetLevelNameByLevelIndex(int level) {
    return level < _onBoardingLevelCount ? "" : GetLevelDataByLevelIndex(level).name();
}

const LevelFile* LevelJsonCategory::GetBattleModeLevel() const { return AnyOf(_battleModeLevelDatas); }

void LevelJsonCategory::StringToValue(std::string_view text, int& first, int& second) {
    const size_t sign = text.find('=');
    if (sign == text.npos) throw std::invalid_argument(fmt::format("\"{}\" has no '='", text));
    const std::string_view rest = text.substr(sign + 1);
    first = ParseInteger(text.substr(0, sign));
    // Anything from a second '=' on is ignored: "3=7=9" gives 3 and 7. If this part is not a
    // number, `first` has already been written when the exception leaves.
    second = ParseInteger(rest.substr(0, rest.find('=')));
}

const LevelFile* ShuffleLevelJsonCategory::GetCurrentLevelData(int levelProgress, EGameMode) {
    // A level that comes before the set turns into an index that `at` refuses.
    const int64_t index = int64_t(levelProgress) - _onBoardingLevelCount;
    if (index < std::ssize(_levelDatas)) return &_levelDatas.at(size_t(index));
    // With 2 onboarding levels and 10 files, levels 2 to 11 come in order. From 12 on each call
    // draws anew, so asking twice for one level may give two files.
    if (_currentShuffleLevelDatas.empty()) _currentShuffleLevelDatas = _shuffleLevelDatas;
    return AnyOf(_currentShuffleLevelDatas);
}

LevelJsonCategory& LevelCohortCategory::GetCurrentLevelJsonCategory() const {
    const auto& settings = RemoteConfigLoader::RemoteSettings();
    // Small onboarding wins when both onboarding settings are on.
    const auto byOnboarding = [&](const auto& afterSmall, const auto& afterLong, const auto& plain) -> auto& {
        return LevelJsonCategory::Named(settings.OnboardingSmall         ? afterSmall
                                        : settings.OnboardingButtonPopup ? afterLong
                                                                         : plain);
    };

    // The order of these tests is their precedence: the first setting that is on decides, and the
    // later ones are not looked at.
    if (RemoteConfigLoader::MultiplayerSettings().enableMegaMultiplayer)
        return LevelJsonCategory::Named(multiplayerMorePlayerCategory);
    if (settings.newProgressionLevels)
        return byOnboarding(smallOnBoardingAndNewProgressionLevelCategory, longOnBoardingAndNewProgressionLevelCategory,
                            newProgressionLevelCategory);
    if (settings.newProgressionLevels2)
        return byOnboarding(smallOnBoardingAndNewProgression2LevelCategory,
                            longOnBoardingAndNewProgression2LevelCategory, newProgression2LevelCategory);
    if (settings.newLevels100) return LevelJsonCategory::Named(newLevels100);
    return byOnboarding(smallOnBoardingCategory, longOnBoardingCategory, controlLevelCategory);
}

// Gives the first row with that id, or null. The pointer leads into `list` and lasts only while
// the list is unchanged.
const LevelTimeProgressionDataElement* LevelTimeProgressionData::GetDataById(std::string_view id) const {
    const auto row = std::ranges::find(list, id, &LevelTimeProgressionDataElement::Id);
    return row == list.end() ? nullptr : &*row;
}
