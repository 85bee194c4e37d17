#include "tests/support/ShippedLevels.h"

#include "tests/support/MatchPlaytest.h"

std::vector<ShippedLevel> ShippedLevel::Of(EGameMode mode) {
    const std::string folder = mode == EGameMode::CAMPAIGN ? "campaign"
                               : mode == EGameMode::BATTLE ? "battle"
                                                           : "daily";
    std::vector<ShippedLevel> levels;
    for (const std::string& path : Content::List("levels/" + folder)) {
        const std::string name = Content::Stem(path);
        levels.push_back({mode, std::atoi(name.c_str() + (name.rfind('_') + 1)), LevelFile(folder + "/" + name)});
    }
    std::ranges::sort(levels, {}, &ShippedLevel::number);
    return levels;
}

std::vector<ShippedLevel> ShippedLevel::All() {
    std::vector<ShippedLevel> levels;
    for (const EGameMode mode : {EGameMode::CAMPAIGN, EGameMode::BATTLE, EGameMode::DAILY_CHALLENGE})
        std::ranges::copy(Of(mode), std::back_inserter(levels));
    return levels;
}

LevelText ShippedLevel::Text() const {
    const std::string path = "levels/" + file.Write().AsString() + ".json";
    return {path, Content::Text(path)};
}

std::optional<LevelTimeProgressionDataElement> ShippedLevel::Timing() const {
    const Sandbox engine;
    const auto* row = LevelTimeProgressionData::Shipped().GetDataById(file.name());
    return row ? std::optional(*row) : std::nullopt;
}

Board ShippedLevel::ToBoard() const {
    Board board = Board::FromText(Text());
    if (mode == EGameMode::CAMPAIGN) board.Level(number);
    return board.Mode(mode).Setting("timerEnabled", false);
}

std::optional<double> Attempt::Play(const Board& board) const {
    MatchPlaytest game(board);
    Random::Seed(seed);
    Autoplayer player(game, style, seed);
    player.pace = pace;
    const double start = Time::Now();
    if (!game.RunToTheEnd(limit) || !game.referee().CheckVictory()) return {};
    return Time::Now() - start;
}
