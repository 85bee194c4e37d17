/*
 * Builds the stretch of road round the player's level and plays the scene that fits how the last
 * match went. InitMap works behind a black screen that also takes the touches, and the sequence it
 * starts gives the screen back once the menu is ready. From there the start button sends the
 * character to the current castle, and the match loads after a brawl and a fade. Camera moves are
 * either tweens or the follow routine, and each kind ends running tweens before it takes over.
 */
#include "world/progressmap/WorldMapManager.h"

#include "engine/motion/RenderTweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "foundation/audio/AudioManager.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/progressmap/AvatarController.h"
#include "world/progressmap/MapNode.h"
#include "world/regions/RegionsManager.h"

namespace {
constexpr float MenuFadeSeconds = 0.5f, ShopSeconds = 0.5f;
constexpr float KnockBackSpeed = 5;
} // namespace

void WorldMapManager::RecordOutcome(::WorldMapStep step) {
    // Outside story mode the step is left as it was.
    if (RemoteConfigLoader::RemoteSettings().StoryMode) *WorldMapStep = step;
}

void WorldMapManager::OnCreate() { m_Avatar = FindInScene<AvatarController>(); }

void WorldMapManager::OnStart() {
    m_Gm = GameManager::Instance();
    m_MainCamera = Camera::Main();
    // Without a hub, the scene's MainScene is already on its way to fetch one.
    if (m_Gm) InitMap();
}

int WorldMapManager::CurrentLevel() const { return std::max(m_Gm->LevelProgress, 0); }

// The node the character stands on: the one before the current level if it has been built, else
// the current one. With progress 5 that is 4, with progress 0 it is 0. The answer depends on
// m_Nodes, so it is useful once the road exists.
int WorldMapManager::TargetLevel() const { return CurrentLevel() - (m_Nodes.contains(CurrentLevel() - 1) ? 1 : 0); }

int WorldMapManager::MinRange() const { return std::max(CurrentLevel() - m_Datas->_RangeLevelGeneration, 0); }

// The end is exclusive: progress 5 with a range of 2 builds levels 3 to 6.
int WorldMapManager::MaxRange() const { return SaturatingAdd(CurrentLevel(), m_Datas->_RangeLevelGeneration); }

void WorldMapManager::InitMap() {
    BlackFade(true, 0);
    // Blocks the buttons below until a sequence clears it again.
    m_BlackFadeImage->raycastTarget = true;
    RegionsManager::Instance()->ClearRegion();
    // Goes upwards, because each node is placed from the one before it and its road starts there.
    for (int level = MinRange(); level < MaxRange(); ++level) GenerateNode(level);
    // Comes after the nodes, which TargetLevel looks up.
    SetupWaterMaterial(TargetLevel());

    switch (*WorldMapStep) {
    case ::WorldMapStep::START: StartRoutine(StartSequence()); break;
    case ::WorldMapStep::WIN: StartRoutine(WinSequence()); break;
    case ::WorldMapStep::LOSE: StartRoutine(LoseSequence()); break;
    }
}

void WorldMapManager::GenerateNode(int level) {
    if (m_Nodes.contains(level)) return;
    const ProgressMapDatas& datas = *m_Datas;
    // A node with none before it starts from the origin and gets no road.
    const bool first = !m_Nodes.contains(level - 1), odd = level % 2 == 1;

    const Vec3 base = first ? Vec3(0) : NodeOf(level - 1).object().position();
    const float side = odd ? datas._MultiplicatorOffsetLeftRight.y : -datas._MultiplicatorOffsetLeftRight.x;
    const Vec2 group = datas.StartsGroup(level) ? datas._MultiplicatorChangeGroup : Vec2(1);
    // The steps add up from node to node. With multipliers of 1, a sideways spacing of 2 and no
    // group starting, levels 4, 5 and 6 lie at x = -2, 0 and -2 if level 4 is the first built.
    const Vec3 position = base + Vec3{side * group.x * float(datas._SpacingX), 0, group.y * float(datas._SpacingY)};
    const float yaw = odd ? datas._NodeRotRight : datas._NodeRotLeft;

    const Ref<MapNode> node = Instantiate(datas._Nodes, position, Euler({0, yaw, 0}), object());
    node->object().SetName(Format("Node_{0}", level));
    node->UpdateNode(level);
    m_Nodes[level] = node;
    if (first) return;

    Object& road = Instantiate(datas._Road, base, {}, object())->LookAt(position);
    // The road is one unit long and starts at the previous node, so the distance as its z scale
    // makes it end at the new one.
    road.SetLocalScale({road.localScale().x, road.localScale().y, Distance(base, position)});
}

void WorldMapManager::SetupWaterMaterial(int level) {
    for (const auto& water : m_WaterZone) m_Datas->RegionOf(level).SetWaterMat(*water);
}

void WorldMapManager::PlaceAvatar(int level) {
    m_Avatar->object()
        .SetPosition(NodeOf(level).object().position() + m_Datas->_AvatarPositionOffset)
        .SetEulerAngles(m_Datas->_AvatarRotationOffset);
}

Routine WorldMapManager::StartSequence() {
    PlaceAvatar(TargetLevel());
    ChangeFov(m_Datas->_LargeFov, false);
    // Never looks further back than the first node built: progress 5, a difference of 4 and a
    // range of 1 give level 4, not 1.
    CameraFocusNode(std::max(CurrentLevel() - m_Datas->_NodeDifferenceAtStart, MinRange()), true, false);
    m_Gm->ShowMainMenuUI(true, true, FadeInSeconds());
    // Hidden at once, while the screen is still black; the content returns when the camera
    // arrives.
    m_Gm->gameUi->mainMenuUi()->FadeContent(false, 0);
    BlackFade(false, FadeInSeconds());
    co_await Seconds(m_Datas->_DelayBeforeFocusAtStart);

    ChangeFov(m_Datas->_DefaultFov, true);
    CameraFocusNode(TargetLevel(), false, true, Ease::InOutSine, [this] {
        m_Gm->gameUi->mainMenuUi()->FadeLogo(false, MenuFadeSeconds);
        m_Gm->gameUi->mainMenuUi()->FadeContent(true, MenuFadeSeconds);
        // Touches get through only after the camera move, so the character cannot set out during
        // it.
        m_BlackFadeImage->raycastTarget = false;
    });
}

Routine WorldMapManager::WinSequence() {
    // Progress has already moved on, so the level just won is the one before the current.
    const int won = TargetLevel();
    PlaceAvatar(won);
    ChangeFov(m_Datas->_DefaultFov, false);
    CameraFocusNode(won, false, false);
    // UpdateNode has painted this castle blue already; it turns red again here so that the win can
    // be seen.
    NodeOf(won).LockLevel();
    m_Avatar->SetIsFight(true);
    BlackFade(false, FadeInSeconds());
    co_await Seconds(m_Datas->_DelayBeforeFocusAtStart);

    // Ends the brawl as well, which stops the particles and shows the model again.
    m_Avatar->SetIsDance(true);
    NodeOf(won).UnlockLevel();
    AudioManager::PlayBuildingGained();
    ShowMenuAfterMatch();
}

Routine WorldMapManager::LoseSequence() {
    // The character starts at the castle it failed to take, and is thrown back to the node before.
    // At level 0 there is none before, so the target is the same node.
    PlaceAvatar(CurrentLevel());
    ChangeFov(m_Datas->_DefaultFov, false);
    CameraFocusNode(CurrentLevel(), false, false);
    m_Avatar->SetIsFight(true);
    SetFollowAvatar(true);
    BlackFade(false, FadeInSeconds());
    co_await Seconds(FadeInSeconds());

    // The model is hidden during a fight and has to be back before the flight.
    m_Avatar->SetIsFight(false);
    AudioManager::PlayOnAvatarDie(1);
    m_Avatar->ExpulseCharacterTo(NodeOf(TargetLevel()).object().position(), KnockBackSpeed, [this] {
        ShowMenuAfterMatch();
        SetFollowAvatar(false);
    });
}

void WorldMapManager::ShowMenuAfterMatch() {
    // The fade covers the whole menu; logo and content are set at once beneath it.
    m_Gm->ShowMainMenuUI(true, true, MenuFadeSeconds);
    m_Gm->gameUi->mainMenuUi()->FadeLogo(false, 0);
    m_Gm->gameUi->mainMenuUi()->FadeContent(true, 0);
    m_BlackFadeImage->raycastTarget = false;
}

void WorldMapManager::OnButtonStart() {
    // A second press does nothing. The same flag stops CameraShopFocus from pulling the camera off
    // the character.
    if (std::exchange(m_SetOut, true)) return;
    m_BlackFadeImage->raycastTarget = true;
    m_Gm->ShowMainMenuUI(false, true, 1);
    SetFollowAvatar(true);

    // The debug screen may have moved the player beyond the road that was built.
    const int level = CurrentLevel();
    GenerateNode(level);
    // The step into a new group may be stretched, and is run at twice the speed.
    m_Avatar->MoveTo(NodeOf(level).object().position() + m_Datas->_AvatarPositionOffset,
                     m_Datas->_AvatarSpeed * (m_Datas->StartsGroup(level) ? 2 : 1),
                     [this, level] { StartRoutine(StormCastle(level)); });
}

Routine WorldMapManager::StormCastle(int level) {
    // The camera stays where it is for the brawl.
    SetFollowAvatar(false);
    m_Avatar->SetIsFight(true);
    NodeOf(level).BumpNode(0.25f, 1, 20);
    AudioManager::PlayOnAvatarAttack();
    co_await RealSeconds(0.5);

    // Loading waits for the end of the fade, so the change of landscape happens behind black.
    BlackFade(true, 0.5f, [this, level] {
        m_Datas->RegionOf(level).LoadRegionLevel();
        m_Gm->LoadCurrentLevelDelay();
    });
}

void WorldMapManager::BlackFade(bool show, float duration, Action callback) {
    const float alpha = show ? 1 : 0;
    // Without a duration the change is immediate, and the callback runs before this returns.
    // InitMap needs that to hide the road while it is being built.
    if (duration > 0) {
        const Tween fade = Tweens::Fade(m_BlackFadeImage, alpha, duration);
        if (callback) fade.OnComplete(std::move(callback));
        return;
    }
    m_BlackFadeImage->color.a = alpha;
    if (callback) callback();
}

void WorldMapManager::CameraFocusNode(int level, bool isLarge, bool smooth, Ease ease, Action callback) {
    const ProgressMapDatas& datas = *m_Datas;
    Object& camera = m_MainCamera->object();
    // An unfinished move would go on writing the camera's pose over the new one.
    Tweens::Complete(camera);

    const Vec3 offset = isLarge ? datas._TargetNodeLargePositionOffset : datas._TargetNodePositionOffset;
    const Vec3 angles = isLarge ? datas._TargetNodeLargeRotationOffset : datas._TargetNodeRotationOffset;
    const Vec3 position = NodeOf(level).object().position() + offset;
    if (smooth) {
        Tweens::Rotate(camera, angles, datas._TransitionDuration).Eased(ease);
        const Tween move = Tweens::Move(camera, position, datas._TransitionDuration).Eased(ease);
        // Turn and move take equally long, so the callback on the move marks the end of both.
        if (callback) move.OnComplete(std::move(callback));
        return;
    }
    camera.SetPosition(position).SetEulerAngles(angles);
    if (callback) callback();
}

void WorldMapManager::ChangeFov(int fov, bool smooth, Ease ease) {
    // A zoom still under way is finished first, or it would overwrite the new value.
    Tweens::Complete(m_MainCamera);
    if (smooth)
        Tweens::FieldOfView(m_MainCamera, float(fov), m_Datas->_TransitionDuration).Eased(ease);
    else
        m_MainCamera->fieldOfView = float(fov);
}

void WorldMapManager::CameraShopFocus(bool open) {
    if (m_SetOut) return;
    if (!open) return CameraFocusNode(TargetLevel(), false, true);

    // The way back from the last visit to the shop is longer than this move, and would outlast it.
    Object& camera = m_MainCamera->object();
    // Killed, not completed, so that the new move starts from where the camera is and does not
    // jump to the old goal.
    Tweens::Kill(camera);
    const Vec3 position = NodeOf(TargetLevel()).object().position() + m_Datas->_ShopPositionOffset;
    Tweens::Rotate(camera, m_Datas->_ShopRotationOffset, ShopSeconds).Eased(Ease::Linear);
    Tweens::Move(camera, position, ShopSeconds).Eased(Ease::Linear);
}

void WorldMapManager::SetFollowAvatar(bool follow) {
    // Starts the routine just on a change from off to on, so repeated calls do not add a second
    // one. Switching off lets the loop end at its next check.
    if (std::exchange(m_FollowAvatar, follow) != follow && follow) StartRoutine(KeepCameraOnAvatar());
}

Routine WorldMapManager::KeepCameraOnAvatar() {
    // Ends moves begun by CameraFocusNode, which would compete with the position set below in each
    // frame.
    Tweens::Complete(m_MainCamera->object());
    while (m_FollowAvatar) {
        Object& camera = m_MainCamera->object();
        const Vec3 wanted = m_Avatar->object().position() + m_Datas->_TargetNodePositionOffset;
        // Closes a share of the gap that grows with the frame time: half of it at 0.01 seconds,
        // all of it at 0.02. The rotation is left alone.
        camera.SetPosition(Lerp(camera.position(), wanted, Time::Delta() * 50));
        co_await NextFrame();
    }
}
