/*
 * Boots the game with a chosen board and settings, brings it into a match and offers moves by
 * building id. The files are written before the boot and the level is substituted after it, before
 * a match is begun. Connections and cuts go through real pointer input, while sending a unit and
 * capturing act on the match objects directly.
 */
#include "tests/support/MatchPlaytest.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "match/board/Avatar.h"
#include "match/board/GameCamera.h"
#include "match/levels/LevelSets.h"

std::vector<Ref<Avatar>> UnitsInFlight() {
    auto units = FindAllInScene<Avatar>();
    std::erase_if(units, [](const auto& unit) { return !unit->IsAlive() || !unit->TargetBuilding(); });
    return units;
}

MatchPlaytest::MatchPlaytest(Board board, Start start) : board_(std::move(board)) {
    WriteFile("remote_settings.json",
              Json::NewObject({{"RemoteConfigSettings", board_.settings}, {"LifeSystemSettings", board_.lifeSettings}})
                  .Dump());
    WriteFile("player_save.json", board_.save.Dump());
    PlantDefaults(board_.level);
    Boot();
    *LevelFile::Substitute = board_.Text();
    if (start == Start::InTheMatch) BeginMatch();
}

// Starts a match only if none is running or the last one is finished. The campaign has a way in of
// its own; other modes are loaded by their mode.
void MatchPlaytest::BeginMatch() {
    // The first levels start by themselves.
    if (!LevelManager::Instance() || referee().GameFinished) {
        if (board_.mode == EGameMode::CAMPAIGN)
            hub().LoadEnvironmentAndLevel();
        else
            hub().LoadMatch(board_.mode);
    }
    AwaitMatch();
}

void MatchPlaytest::AwaitMatch() {
    // A LevelManager alone is not enough: the scene load must be over and the HUD visible.
    const auto hasBegun = [this] {
        return !Scenes::IsLoadPending() && LevelManager::Instance() && hub().gameUi->hudUi()->IsVisible();
    };
    Await("The match", hasBegun);
    if (board_.still) referee().SetAllBuildingsCanUpdate(false);
    Step(2);
    // The camera's opening tweens are brought to their end at once. Gestures are projected through
    // this camera, so a point worked out while it moved would be off by the time of the press.
    Tweens::Complete(referee().gameCamera->object());
    Tweens::Complete(referee().gameCamera->cam);
}

std::vector<Ref<Avatar>> MatchPlaytest::units() const { return UnitsInFlight(); }

void MatchPlaytest::Connect(int from, int to) {
    const Stroke stroke = Gestures::Connect(building(from), building(to));
    Drag(stroke.from, stroke.to, 1);
}

void MatchPlaytest::Cut(int from, int to) {
    // If there is no room for a swipe that crosses this line alone, value() throws
    // std::bad_optional_access.
    const Stroke stroke = Gestures::Cut(building(from), building(to)).value();
    Drag(stroke.from, stroke.to, 1);
}

Ref<Avatar> MatchPlaytest::Send(int from, int to) {
    Building& source = building(from);
    const auto unit = Pool::Spawn(source.avatarPrefab, source.position());
    unit->Init(source.team, source.buildingType, source, building(to), referee().GetAvatarCustomization(source.team));
    return unit;
}

void MatchPlaytest::Capture(int id, int by) {
    // Adds the negative of the building's own score, -12 for a score of 12, so that the unit meets
    // an emptied building. Its arrival is then called directly, without waiting for a flight.
    building(id).IncreaseScore(-building(id).Score);
    building(id).OnAvatarArrived(*Send(by, id));
}

bool MatchPlaytest::RunToTheEnd(Duration limit) {
    return RunUntil([this] { return referee().GameFinished; }, limit);
}

bool MatchPlaytest::Autoplay(Duration limit, Autoplayer::Style style) {
    // Nothing calls the player by name: it plays for as long as it exists, so it has to stay in
    // scope while the match runs.
    const Autoplayer player(*this, style);
    return RunToTheEnd(limit) && referee().CheckVictory();
}
