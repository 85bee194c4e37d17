/*
 * Holds the rules by which a building grows, connects, sends units and changes hands. Each frame
 * adds to a growth counter, and a full tick becomes a point of score or, while there are
 * connections, a unit for the next target in turn. Units that arrive come back in through
 * OnAvatarArrived, which strengthens a friend or wears down an enemy until FallTo hands the
 * building over. Score changes go through IncreaseScore, which refreshes text and connection slots
 * but not the height, so callers follow it with RefreshHeight.
 */
#include "match/board/Building.h"

#include "engine/effects/Particles.h"
#include "engine/effects/Ribbon.h"
#include "engine/physics/Physics.h"
#include "flow/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/board/Avatar.h"
#include "match/board/BuildingConnectionLine.h"
#include "match/board/BuildingParts.h"
#include "match/board/Coin.h"
#include "match/board/MaterialsManager.h"
#include "match/input/LineHelper.h"
#include "services/settings/RemoteConfigLoader.h"

namespace {
constexpr int ScoreForTwoSlots = 10, ScoreForThreeSlots = 30;
constexpr float GrowthPerConnection = 0.5f, GrowthPerPoint = 0.01f;
constexpr float ArrivedUnitRestSeconds = 2;
} // namespace

void Building::Init() {
    CanUpdate = true;
    SetPowerUp(false);
    SetFreeze(false);
    ShowTapFinger(false);
}

void Building::OnStart() {
    if (const auto referee = LevelManager::Instance()) referee->AddBuilding(*this);
    // Score and coin flag are set before DressForStart, which reads both to build the floors and
    // show the coin.
    Score = startingScore;
    hasCoinToGive = RemoteConfigLoader::RemoteSettings().coinsOnLevels && team == BuildingTeam::NONE;
    DressForStart();
    RefreshConnectionSlots();
}

void Building::OnUpdate() {
    if (!CanUpdate || Frozen || team == BuildingTeam::NONE) return;
    scoreGrowth += Time::Delta() * GetGrowthTickRate();
    if (scoreGrowth <= 1) return;

    // Only one whole tick is taken off, so the fraction left over counts toward the next. At most
    // one tick is spent per frame.
    scoreGrowth -= 1;
    if (ConnectionCount() > 0) {
        SpawnAvatar();
        return;
    }
    IncreaseScore(1);
    RefreshHeight(false);
}

float Building::GetGrowthTickRate() {
    if (team == BuildingTeam::NONE) return 0;
    extraGrowthByConnections = GrowthPerConnection * float(ConnectionCount());
    extraGrowthByHeight = GrowthPerPoint * float(Score);
    // With a score of 20, two connections and a growth rate of 0.5 this is 1 + 0.5 + 0.2 = 1.7
    // ticks a second at game speed 1, or 3.4 with a power-up.
    return powerUpMultiplier * (extraGrowthByConnections + growthRate + extraGrowthByHeight) * *GameManager::GameSpeed;
}

void Building::IncreaseScore(int amount) {
    Score = std::min(SaturatingAdd(Score, amount), maxScore);
    UpdateScoreText();
    RefreshConnectionSlots();
}

void Building::TopUp() {
    // The difference is taken in double, so that a very negative score cannot overflow an int.
    IncreaseScore(TruncateToInt(double(maxScore) - Score));
    RefreshHeight(false);
}

void Building::SetTeam(BuildingTeam newTeam) {
    // Both markers took their colour from the old team, so they are hidden before the team
    // changes.
    SetSelectionAvailable(false);
    SetSnapAvailable(false);
    team = newTeam;
    UpdateMaterial();
}

void Building::SetPowerUp(bool on) {
    powerUpMultiplier = on ? 2 : 1;
    // First, because a hidden effect does not play.
    powerUpContainer->SetActive(on);
    if (!on) return powerUpParticle->Stop();
    conqueredParticle->Play();
    powerUpParticle->Play();
}

void Building::SetFreeze(bool on) {
    Frozen = on;
    ShowFrost(on);
    // Connections cut by the frost do not come back when it is lifted.
    if (on) DisconnectAll();
}

void Building::RefreshConnectionSlots() {
    // At 9 points there is one slot, at 10 two and at 30 three. A falling score lowers the limit
    // but cuts nothing: connections above it stay, and only new ones are refused.
    maxConnectionCount = Score >= ScoreForThreeSlots ? 3 : Score >= ScoreForTwoSlots ? 2 : 1;
    ui->UpdateConnections(maxConnectionCount, ConnectionCount());
}

bool Building::IsConnectedTo(const Building& other) const {
    return std::ranges::any_of(connectedBuildings, [&](const auto& target) { return target == &other; });
}

std::vector<Ref<Building>> Building::GetConnectedBuildingsTo() const {
    std::vector<Ref<Building>> sources;
    for (const auto& other : LevelManager::Instance()->buildings)
        if (other->IsConnectedTo(*this)) sources.push_back(other);
    return sources;
}

bool Building::AttemptConnectTo(Building& target) {
    if (!CanConnectToMoreBuildings() || IsConnectedTo(target) || !CanReachBuilding(target)) return false;
    ConnectTo(target);
    return true;
}

void Building::ConnectTo(Building& target) {
    LevelManager::Instance()->CountConnection();
    // Friends send one way only; enemies may march against each other.
    if (target.team == team) target.AttemptDisconnectFrom(*this);

    // The target must be in the list before the lines are updated, because an opposing line asks
    // IsConnectedTo to know whether to shrink to its half. UpdateConnectionLine appends the new
    // line at the same index.
    connectedBuildings.push_back(target);
    UpdateConnectionLine(*this, target);
    if (target.IsConnectedTo(*this)) UpdateConnectionLine(target, *this);
    RefreshConnectionSlots();
}

bool Building::AttemptDisconnectFrom(Building& target) {
    if (!IsConnectedTo(target)) return false;
    DisconnectFrom(target);
    return true;
}

void Building::DisconnectFrom(Building& target) {
    LevelManager::Instance()->CountCut();
    // The target must be connected, which both callers make sure of. One index serves both lists,
    // and both must lose that entry together.
    const auto index = std::ranges::find(connectedBuildings, Ref(target)) - connectedBuildings.begin();
    Destroy(connectionLines[size_t(index)]->object());
    connectedBuildings.erase(connectedBuildings.begin() + index);
    connectionLines.erase(connectionLines.begin() + index);

    // Comes after the erase, so that the opposing line finds itself alone and is drawn at full
    // length again.
    if (target.IsConnectedTo(*this)) UpdateConnectionLine(target, *this);
    RefreshConnectionSlots();
}

void Building::DisconnectAll() {
    while (!connectedBuildings.empty()) DisconnectFrom(*connectedBuildings.front());
}

void Building::UpdateConnectionLine(Building& from, Building& to) {
    for (const auto& line : from.connectionLines)
        if (line->ToBuilding == &to) return line->UpdateLine(from, to);

    const auto line = Instantiate(from.connectionLineTemplate, from.object());
    from.connectionLines.push_back(line);
    line->SetActive(true);
    if (const auto materials = MaterialsManager::Instance())
        line->lr->sharedMaterial = materials->GetLineFit(from.team).mat;
    line->UpdateLine(from, to);
}

bool Building::AttemptCut(float fromX, float fromZ, float toX, float toZ) {
    const int before = ConnectionCount();
    // Goes through a copy, because each cut erases from the list itself.
    for (const auto& target : std::vector(connectedBuildings))
        if (LineHelper::FasterDoesIntersect(XZ(position()), XZ(target->position()), {fromX, fromZ}, {toX, toZ}))
            AttemptDisconnectFrom(*target);
    return ConnectionCount() < before;
}

bool Building::CanReachBuilding(const Building& other) const {
    // The first thing that the ray meets has to be the other building, so whatever else in the
    // mask stands between them blocks the way.
    const auto hit = Physics::Raycast(position(), other.position() - position(), Physics::Unlimited, GetMask());
    return hit && &hit->collider->object() == &other.object();
}

bool Building::CanReachSpot(Vec3 spot) const {
    const auto hit = Physics::Raycast(position(), spot - position(), Physics::Unlimited, GetMask());
    // Unlike for a building, hitting nothing means that the way is clear.
    return !hit || Distance(hit->point, spot) < 0.1f;
}

const std::vector<Ref<Building>>& Building::GetBuildingsInReach() {
    // An empty result is remembered too, since the optional tells it apart from one not yet worked
    // out.
    if (!buildingsInRange) {
        buildingsInRange.emplace();
        for (const auto& other : LevelManager::Instance()->buildings)
            if (CanReachBuilding(*other)) buildingsInRange->push_back(other);
    }
    return *buildingsInRange;
}

Building& Building::GetNextConnectedBuilding() const {
    // Takes the targets in turn: with three connections, 4 units spawned and 1 bounced, 5 wraps to
    // index 2. The sum is made in 64 bits so that the two counters cannot overflow it.
    return *connectedBuildings.at(size_t(Wrap(int64_t(avatarsSpawned) + avatarsbounced, ConnectionCount())));
}

Ref<Avatar> Building::SpawnAvatar() {
    Building& target = GetNextConnectedBuilding();
    const AvatarCustomizaion& look = LevelManager::Instance()->GetAvatarCustomization(team);
    const Ref<Avatar> unit = Pool::Spawn(avatarPrefab, position());
    unit->Init(team, buildingType, *this, target, look);
    // Counted after the target was chosen, so that the next unit gets the next one.
    ++avatarsSpawned;
    return unit;
}

void Building::OnAvatarArrived(Avatar& unit) {
    if (unit.team != team)
        SufferAttack(unit);
    else if (WelcomeFriend(unit))
        return;
    unit.SetActive(false);
    Pool::Despawn(unit.object(), ArrivedUnitRestSeconds);
}

bool Building::WelcomeFriend(Avatar& unit) {
    IncreaseScore(DefensePoints(unit.type));
    // Tested after the unit's own points are added, so the unit that fills the building up can
    // itself be sent on.
    const bool sendsOn = Score == maxScore && unit.CanBounce() && ConnectionCount() > 0;
    if (sendsOn) {
        unit.Bounce(*this, GetNextConnectedBuilding());
        ++avatarsbounced;
    }
    RefreshHeight(false);
    return sendsOn;
}

void Building::SufferAttack(Avatar& unit) {
    if (unit.team == BuildingTeam::BLUE) AudioManager::PlayOnAvatarAttack();
    if (!Immortal) IncreaseScore(-AttackPoints(unit.type));
    // A building at exactly 0 still holds: a score of 3 survives a hit of 3 and falls to one of 4.
    if (Score < 0) FallTo(unit);
    RefreshHeight(true);
}

void Building::FallTo(Avatar& unit) {
    const BuildingTeam oldTeam = team;
    SetTeam(unit.team);
    conqueredParticle->Play();
    Score = 0;
    // Adds nothing, but brings score text and connection slots in line with the reset score.
    IncreaseScore(0);
    DisconnectAll();
    // Raised once the new team, the zero score and the cut connections are in place, so listeners
    // see the finished capture; the old team is handed over separately.
    OnCaptured(*this, oldTeam, unit.FromBuilding());

    if (isMysteryBuilding) RevealMystery();
    // A unit may have picked the coin up on its way in.
    if (std::exchange(hasCoinToGive, false) && coin) {
        if (unit.team == BuildingTeam::BLUE)
            coin->Collect();
        else
            coin->SetActive(false);
    }
}
