/*
 * Watches the match before each frame and, once the pace has passed and no input is under way,
 * queues one stroke. The competent style tries the cuts and connections of its own buildings on
 * copies of one forecast and keeps the best. A stroke can only cut or connect, so for a move that
 * does both the cut goes first and the connection is remembered for the next look.
 */
#include "tests/support/Autoplayer.h"

#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "tests/support/Forecast.h"

using enum BuildingTeam;

namespace {
/// What a gesture must add to the forecast to be worth the trouble. It keeps the player from dithering.
constexpr float GestureCost = 0.4f;

bool IsMatchRunning() {
    if (!GameManager::Instance() || Time::Scale() == 0 || Scenes::IsLoadPending()) return false;
    if (!GameManager::Instance()->gameUi->hudUi()->IsVisible()) return false;
    const auto referee = LevelManager::Instance();
    return referee && !referee->GameFinished && referee->HasBuildings(BLUE);
}
} // namespace

Autoplayer::Autoplayer(Harness& game, Style style, int64_t seed) : style_(style), dice_(seed) {
    game.beforeFrame.Add(this, &Autoplayer::BeforeFrame);
}

void Autoplayer::BeforeFrame() {
    if (!IsMatchRunning()) {
        sinceLastLook_ = 0;
        return;
    }
    sinceLastLook_ += Time::UnscaledDelta();
    // The time goes on adding up while input is queued or held, so the next look follows as soon
    // as that ends. A pace of 0.2 still means a full second.
    if (sinceLastLook_ < std::max(1.0, pace) || Input::HasQueued() || Input::ButtonHeld()) return;

    sinceLastLook_ = 0;
    if (const auto stroke = style_ == Style::Competent ? BestMove() : AnyMove()) {
        Gestures::Queue(*stroke);
        ++gestureCount_;
    }
}

std::optional<Stroke> Autoplayer::AnyMove() {
    const auto& all = LevelManager::Instance()->buildings;
    auto own = all;
    std::erase_if(own, [](const auto& building) { return building->team != BLUE; });
    const Building& from = *own[dice_.Range(0, int(own.size()))];
    return Gestures::Connect(from, *all[dice_.Range(0, int(all.size()))]);
}

std::optional<Stroke> Autoplayer::BestMove() {
    // The plan is cleared whether or not it can still be carried out, since the building may have
    // fallen or filled its slots since the cut.
    if (const auto from = std::exchange(plannedFrom_, {});
        from && from->team == BLUE && from->CanConnectToMoreBuildings())
        return Gestures::Connect(*from, *plannedTo_);

    const auto& buildings = LevelManager::Instance()->buildings;
    const int count = int(buildings.size());
    // Sites in the forecast have the same indices as `buildings`, which is what lets one index
    // serve both below.
    const Forecast board = Forecast::OfTheBoard();
    float best = board.Outlook();
    std::optional<Stroke> move;

    // A move of one building is a cut, a connection, or a cut and then a connection; `None` leaves one out.
    constexpr int None = -1;
    // `best` starts as the outlook of doing nothing. If that is 5, a cut with a connection costs
    // 0.8 and must forecast more than 5.8.
    const auto consider = [&](int from, int cut, int to) {
        Forecast changed = board;
        if (cut != None) changed.Cut(from, cut);
        if (to != None) changed.Connect(from, to);
        const float outlook = changed.Outlook() - GestureCost * float((cut != None) + (to != None));
        if (outlook <= best) return;

        const Building& source = *buildings[from];
        const auto stroke =
            cut == None ? Gestures::Connect(source, *buildings[to]) : Gestures::Cut(source, *buildings[cut]);
        // A move without a possible stroke leaves `best` alone, so a weaker one that can be drawn
        // still gets its chance.
        if (!stroke) return;
        best = outlook;
        move = stroke;
        plannedFrom_ = cut != None && to != None ? buildings[from] : nullptr;
        plannedTo_ = to != None ? buildings[to] : nullptr;
    };

    for (int from = 0; from < count; ++from) {
        const Building& source = *buildings[from];
        if (source.team != BLUE || source.Frozen) continue;
        std::vector<int> targets;
        for (int to = 0; to < count; ++to)
            if (!board.HasLine(from, to) && source.CanReachBuilding(*buildings[to])) targets.push_back(to);

        if (source.CanConnectToMoreBuildings())
            for (const int to : targets) consider(from, None, to);
        for (const Forecast::Line& line : board.lines) {
            if (line.from != from) continue;
            consider(from, line.to, None);
            // One cut must free a slot: 3 lines of 3 become 2 and leave room, but 4 of 3 become 3
            // and do not.
            if (source.ConnectionCount() <= source.maxConnectionCount)
                for (const int to : targets) consider(from, line.to, to);
        }
    }
    return move;
}
