/*
 * Predicts how a match will go if nobody changes a line, from a simplified copy of the board.
 * OfTheBoard takes the copy, Connect and Cut try out a move on it, and Outlook advances it second
 * by second and averages what Standing makes of each state. Lines refer to sites by index, so the
 * order of the sites must not change.
 */
#include "tests/support/Forecast.h"

#include "match/LevelManager.h"
#include "match/board/Avatar.h"
#include "match/board/Building.h"

using enum BuildingTeam;

namespace {
/// What a player expects of a building: its cap is not shown, nor is a mystery's score.
constexpr float UsualMaximum = 65, MysteryScore = 10;
} // namespace

Forecast Forecast::OfTheBoard() {
    const auto& buildings = LevelManager::Instance()->buildings;
    Forecast board;
    for (const auto& building : buildings) {
        // A full building counts as at least 65: a score of 20 under a cap of 20 becomes 65, while
        // 19 stays 19.
        const float shown = building->Score >= building->maxScore ? std::max(UsualMaximum, float(building->Score))
                                                                  : float(std::max(0, building->Score));
        // The lines are added before the building's own site, so the size of `sites` is still this
        // building's index.
        for (const auto& target : building->ConnectedBuildings())
            board.lines.push_back(
                {int(board.sites.size()), int(std::ranges::find(buildings, target) - buildings.begin())});
        board.sites.push_back({building->team, building->buildingType, XZ(building->position()),
                               building->isFlyingBuilding, building->Frozen, building->Immortal,
                               building->isMysteryBuilding ? MysteryScore : shown});
    }
    return board;
}

int Forecast::LinesFrom(int site) const { return int(std::ranges::count(lines, site, &Line::from)); }

bool Forecast::HasLine(int from, int to) const {
    return std::ranges::any_of(lines, [&](const Line& line) { return line.from == from && line.to == to; });
}

// Two buildings of one team cannot send to each other, so the new line replaces the opposite one.
// Its delay is the time that the first unit needs to arrive.
void Forecast::Connect(int from, int to) {
    if (sites[from].team == sites[to].team) Cut(to, from);
    lines.push_back({from, to, Distance(sites[from].position, sites[to].position) / Avatar::Speed});
}

void Forecast::Cut(int from, int to) {
    std::erase_if(lines, [&](const Line& line) { return line.from == from && line.to == to; });
}

// The weights run 1, 0.96, 0.92 and so on to about 0.31, so early gains count more. Dividing by
// their sum keeps the result on the scale of Standing.
float Forecast::Outlook() const {
    Forecast future = *this;
    float sum = 0, weights = 0, weight = 1;
    for (int second = 0; second < 30; ++second, weight *= 0.96f) {
        future.Advance(1);
        sum += future.Standing() * weight;
        weights += weight;
    }
    return sum / weights;
}

// All changes are summed up from the old scores first and applied afterwards, so the order of the
// sites does not matter.
void Forecast::Advance(float seconds) {
    struct Traffic {
        int lines = 0;
        float unitsPerLine = 0, change = 0, hardestBlow = 0;
        BuildingTeam attacker = NONE;
    };
    std::vector<Traffic> traffic(sites.size());
    for (const Line& line : lines) ++traffic[line.from].lines;
    for (size_t i = 0; i < sites.size(); ++i) {
        if (sites[i].team == NONE || sites[i].frozen) continue;
        // With a score of 20 and two lines this is 0.5 + 1 + 0.2 = 1.7 a second, or 0.85 for each
        // line. Without lines it is 0.7, which the building keeps as growth.
        const float count = float(traffic[i].lines), ticks = 0.5f + 0.5f * count + 0.01f * sites[i].score;
        if (count == 0)
            traffic[i].change = ticks * seconds;
        else
            traffic[i].unitsPerLine = (ticks + sites[i].surplus) / count;
    }

    // An armed unit lives through a duel with an unarmed one.
    const auto might = [](const Site& site) { return site.type == BuildingType::REGULAR ? 1.f : 2.f; };
    for (Line& line : lines) {
        const Site &from = sites[line.from], &to = sites[line.to];
        // In a step of one second, a delay of 0.4 leaves 0.6 seconds of arrivals; a delay of 2.5
        // leaves none, and 1.5 remains for later.
        const float running = Clamp(seconds - line.delay, 0, seconds);
        line.delay = std::max(0.f, line.delay - seconds);
        float units = traffic[line.from].unitsPerLine;
        Traffic& there = traffic[line.to];
        if (from.team == to.team) {
            there.change += units * running * float(DefensePoints(from.type));
        } else if (!to.shielded) {
            // Opposite streams meet in duels. If a regular site sends 1 unit a second against 0.3
            // armed ones, they take 0.6 of it and 0.4 gets through.
            if (from.flying == to.flying && HasLine(line.to, line.from))
                units = std::max(0.f, units - there.unitsPerLine * might(to) / might(from));
            const float blow = units * running * float(AttackPoints(from.type));
            there.change -= blow;
            // The strongest single line decides who takes the site, not the sum of a team's lines.
            if (blow > there.hardestBlow) there.hardestBlow = blow, there.attacker = from.team;
        }
    }

    for (size_t i = 0; i < sites.size(); ++i) {
        Site& site = sites[i];
        site.score += traffic[i].change;
        // A unit is only passed on twice, so some of the surplus is lost.
        site.surplus = 0.6f * Clamp(site.score - UsualMaximum, 0, std::max(0.f, traffic[i].change)) / seconds;
        // The cap comes after the surplus has been read off: 64 + 3 gives 67, so a surplus of 1.2
        // a second and a score of 65.
        site.score = std::min(site.score, UsualMaximum);
        if (site.score >= -0.5f || traffic[i].attacker == NONE) continue;
        site.team = traffic[i].attacker;
        site.score = 0;
        site.frozen = false;
        // The new owner starts without lines from here, but those that lead here stay and now help
        // or attack according to team.
        std::erase_if(lines, [i](const Line& line) { return line.from == int(i); });
    }
}

float Forecast::Standing() const {
    float total = 0;
    for (const Site& site : sites) {
        const float ground = site.type == BuildingType::REGULAR ? 25 : 32;
        // Points are worth most until they have opened the second slot and then the third.
        const float points = 0.3f * site.score + 0.4f * std::min(site.score, 32.f) + 0.5f * std::min(site.score, 12.f);
        // A regular site with 40 points has `points` of 12 + 12.8 + 6 = 30.8. It adds 55.8 if
        // blue, and takes away 28 if neutral or 64.4 if hostile.
        if (site.team == BLUE)
            total += ground + points;
        else if (site.team == NONE)
            total -= 0.7f * site.score;
        else
            total -= ground + 0.6f * site.score + 0.5f * points;
    }
    return total;
}
