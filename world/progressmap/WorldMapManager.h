#pragma once

#include <map>

#include "engine/motion/Ease.h"
#include "foundation/utilities/SceneSingleton.h"
#include "world/progressmap/ProgressMapDatas.h"

class AvatarController;
class Camera;
class GameManager;
class Image;

/// How the player comes to the progress map: from the start of the game, or from a match.
enum class WorldMapStep { START, WIN, LOSE };

/// The menu scene of story mode. It builds the road around the player's level, plays out how the last match ended, and
/// walks the character into the next one.
class WorldMapManager : public SceneSingleton<WorldMapManager> {
public:
    static inline RunStatic<::WorldMapStep> WorldMapStep{::WorldMapStep::START};
    /// Sets the step, in story mode only.
    static void RecordOutcome(::WorldMapStep step);

    const ProgressMapDatas* m_Datas = nullptr;
    /// Covers the menu too, and takes every press for as long as a sequence plays.
    Ref<Image> m_BlackFadeImage;
    std::vector<Ref<Renderer>> m_WaterZone;

    const ProgressMapDatas& Datas() const { return *m_Datas; }
    /// The levels that have a node: from the first, and up to but not including the second.
    int MinRange() const;
    int MaxRange() const;
    /// Throws for a level that has none.
    MapNode& NodeOf(int level) const { return *m_Nodes.at(level); }

    void InitMap();
    void OnButtonStart();
    void SetupWaterMaterial(int level);
    void BlackFade(bool show, float duration, Action callback = {});

    void CameraFocusNode(int level, bool isLarge, bool smooth, Ease ease = Ease::InOutSine, Action callback = {});
    void ChangeFov(int fov, bool smooth, Ease ease = Ease::InOutSine);
    void CameraShopFocus(bool open);
    bool FollowAvatar() const { return m_FollowAvatar; }
    void SetFollowAvatar(bool follow);

    void OnCreate() override;
    void OnStart() override;

private:
    int CurrentLevel() const;
    /// Where the character waits: on the level last won, or else on the first.
    int TargetLevel() const;
    void GenerateNode(int level);
    void PlaceAvatar(int level);

    Routine StartSequence();
    Routine WinSequence();
    Routine LoseSequence();
    /// From the black screen that every sequence begins with.
    float FadeInSeconds() const { return m_Datas->_DelayBeforeFocusAtStart * 0.5f; }
    void ShowMenuAfterMatch();
    Routine StormCastle(int level);
    Routine KeepCameraOnAvatar();

    Ref<AvatarController> m_Avatar;
    std::map<int, Ref<MapNode>> m_Nodes;
    Ref<GameManager> m_Gm;
    Ref<Camera> m_MainCamera;
    bool m_FollowAvatar = false, m_SetOut = false;
};
