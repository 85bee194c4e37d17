/*
 * Collects a level layout and the conditions of a match through chained calls that return the same
 * board. Text then hands over the level: nothing for a shipped one, the given text if there is
 * one, or else the layout as JSON. The calls that change a building act on the last one added, so
 * an Add has to come before them.
 */
#include "tests/support/Board.h"

Board Board::Campaign(int level) {
    Board board;
    board.shipped_ = true;
    return board.Level(level);
}

Board Board::FromText(LevelText text) {
    Board board;
    board.text_ = std::move(text);
    return board;
}

// Positions are kept in a list parallel to the buildings, so both grow together. From the seventh
// building on, each one starts at the origin and needs At.
Board& Board::Add(BuildingTeam team, int score) {
    constexpr Vec3 Places[] = {{0, 0, -7}, {0, 0, 7}, {-6, 0, -3}, {6, 0, 3}, {6, 0, -3}, {-6, 0, 3}};
    const size_t index = layout.buildings.size();
    layout.buildings.push_back({.team = team, .id = int(index), .startScore = score, .maxScore = 65});
    layout.buildings_pos.push_back(index < std::size(Places) ? Places[index] : Vec3(0));
    return *this;
}

Board& Board::At(float x, float z) { return layout.buildings_pos.back() = {x, 0, z}, *this; }
Board& Board::Kind(BuildingType type) { return layout.buildings.back().type = type, *this; }
Board& Board::Max(int maxScore) { return layout.buildings.back().maxScore = maxScore, *this; }
Board& Board::Mystery() { return layout.buildings.back().isMystery = true, *this; }
Board& Board::Flying() { return layout.buildings.back().isFlying = true, *this; }
Board& Board::Still() { return still = true, *this; }
Board& Board::Mode(EGameMode gameMode) { return mode = gameMode, *this; }
Board& Board::Saved(std::string_view field, Json value) { return save.Set(field, std::move(value)), *this; }
Board& Board::Setting(std::string_view field, Json value) { return settings.Set(field, std::move(value)), *this; }
Board& Board::LifeSetting(std::string_view field, Json value) {
    return lifeSettings.Set(field, std::move(value)), *this;
}

Board& Board::Wall(float x, float z, float length, float yaw) {
    layout.obstacles_pos.emplace_back(x, 0, z);
    layout.obstacles_rot.emplace_back(0, yaw, 0);
    layout.obstacles_scale.emplace_back(length, 1, 0.8f);
    return *this;
}

// Finds the team's bot or adds one, so Script and Brain for the same team set up a single bot. The
// reference points into `layout.bots` and may dangle once another bot is added.
SerializableEditorBot& Board::BotOf(BuildingTeam team) {
    const auto bot = std::ranges::find(layout.bots, team, &SerializableEditorBot::team);
    return bot != layout.bots.end() ? *bot : layout.bots.emplace_back(SerializableEditorBot{.team = team});
}

Board& Board::Script(BuildingTeam team, std::vector<SerializableEditorBotAction> steps) {
    BotOf(team).botActions = std::move(steps);
    return *this;
}

Board& Board::Brain(BuildingTeam team, float minSeconds, float maxSeconds) {
    SerializableEditorBot& bot = BotOf(team);
    bot.allowTakeover = true;
    bot.minDecisionMakingTime = minSeconds;
    bot.maxDecisionMakingTime = maxSeconds;
    return *this;
}

// Given text wins over the layout, so buildings added to a board made by FromText do not show in
// it.
std::optional<LevelText> Board::Text() const {
    if (shipped_) return {};
    return text_.value_or(LevelText{"the test's board", ToJson(layout).Dump()});
}
