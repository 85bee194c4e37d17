#pragma once

#include <unordered_map>

#include "engine/Core.h"
#include "engine/motion/Tween.h"
#include "match/board/BuildingTeam.h"
#include "match/board/Lane.h"

class Avatar;
class BoxCollider;
class BuildingAttachment;
class BuildingAttachmentIce;
class BuildingConnectionLine;
class BuildingMid;
class BuildingUi;
class Coin;
class MeshRenderer;
class Particles;
class SetMaterialColor;
class Sprite;
class WorldSprite;

/// The piece that the whole match turns around. It belongs to a team and grows a score, or sends units along its
/// connections instead, and changes owner when units push its score below zero. Building.cpp has the rules and
/// BuildingLook.cpp what the player sees of them.
class Building : public Component {
public:
    /// Negative only for a moment during a capture, or on a neutral building that the boss has hit.
    int Score = 0;
    BuildingTeam team = BuildingTeam::NONE;
    BuildingType buildingType = BuildingType::REGULAR;
    /// What the scripted steps of a level call it.
    int id = 0;
    bool isMysteryBuilding = false, isFlyingBuilding = false;
    int startingScore = 20, maxScore = 65;
    bool CanUpdate = false;
    /// Neither grows nor sends nor takes on connections.
    bool Frozen = false;
    /// Enemy units die before they reach it.
    bool Immortal = false;
    int maxConnectionCount = 1;
    /// In points a second, before the terms for connections and score.
    float growthRate = 0.5f;
    /// Those two terms as last worked out, for inspection.
    float extraGrowthByConnections = 0, extraGrowthByHeight = 0;
    float scoreGrowth = 0;
    int avatarsSpawned = 0, avatarsbounced = 0;
    float powerUpMultiplier = 1;
    bool hasCoinToGive = false;
    /// Makes the collider taller, so that a crown is easy to tap.
    bool _allowExtraColliderHeight = false;

    /// The building, its old team, and the building that the capturing unit came from.
    Event<Building&, BuildingTeam, Ref<Building>> OnCaptured;
    Event<Building&> OnResized;

    // Wired by the template. The building's own object carries `boxCol`, which begins at height 0.
    LayerMask raycastMask = 0, wallMask = 0;
    Template<BuildingConnectionLine> connectionLineTemplate;
    Ref<BuildingUi> ui;
    Template<Avatar> avatarPrefab;
    Ref<Particles> conqueredParticle, coinShowerParticle;
    /// Floors are stacked on the base by its height, and the roof's object is moved to the top of them.
    Ref<MeshRenderer> bottom, top;
    Template<BuildingMid> midPrefab;
    std::vector<Ref<BuildingMid>> mids;
    std::vector<Ref<MeshRenderer>> windows;
    Ref<BoxCollider> boxCol;
    Ref<Particles> powerUpParticle;
    Ref<Object> powerUpContainer;
    Template<BuildingAttachment> iceAttachmentPrefab, mysteryAttachmentPrefab, wingsAttachmentPrefab;
    /// Carries its mesh renderer and its spinner.
    Ref<Object> crown;
    Ref<Coin> coin;
    Ref<SetMaterialColor> arrowSelection, snapSelection;
    Ref<WorldSprite> _reactionEmojiSprite;

    /// Sets it growing, with no power-up and no frost.
    void Init();
    Vec3 position() const { return object().position(); }

    // Score and owner.

    /// Stops at `maxScore` and has no floor. Follow it with RefreshHeight.
    void IncreaseScore(int amount);
    void TopUp();
    /// Leaves score and connections as they are.
    void SetTeam(BuildingTeam newTeam);
    void SetPowerUp(bool on);
    void SetFreeze(bool on);
    void SetImmortal(bool on) { Immortal = on; }
    /// In ticks a second. A tick is a point of score, or a unit while there are connections.
    float GetGrowthTickRate();

    // Connections.

    /// The targets, oldest first.
    const std::vector<Ref<Building>>& ConnectedBuildings() const { return connectedBuildings; }
    const std::vector<Ref<BuildingConnectionLine>>& ConnectionLines() const { return connectionLines; }
    int ConnectionCount() const { return int(connectedBuildings.size()); }
    bool IsConnectedTo(const Building& other) const;
    bool CanConnectToMoreBuildings() const { return !Frozen && ConnectionCount() < maxConnectionCount; }
    /// The buildings that have a connection to this one.
    std::vector<Ref<Building>> GetConnectedBuildingsTo() const;
    bool AttemptConnectTo(Building& target);
    bool AttemptDisconnectFrom(Building& target);
    void DisconnectAll();
    /// Removes the connections that a stroke on the board crosses, and says whether there were any.
    bool AttemptCut(float fromX, float fromZ, float toX, float toZ);

    // Reach.

    LayerMask GetMask() const { return isFlyingBuilding ? raycastMask & ~wallMask : raycastMask; }
    bool CanReachBuilding(const Building& other) const;
    bool CanReachSpot(Vec3 spot) const;
    /// Worked out once, and again after ClearBuildingsInRangeCache.
    const std::vector<Ref<Building>>& GetBuildingsInReach();
    void ClearBuildingsInRangeCache() { buildingsInRange.reset(); }

    // Units.

    /// Both need at least one connection.
    Building& GetNextConnectedBuilding() const;
    /// Sends a unit along the next connection, and gives it.
    Ref<Avatar> SpawnAvatar();
    void OnAvatarArrived(Avatar& unit);
    /// The units under way from here to that building.
    Lane& LaneTo(Building& target) { return lanes.try_emplace(target, target).first->second; }

    // What the player sees.

    /// Brings floors, roof and collider in line with the score. Floors lost to an attack fall as bricks.
    void RefreshHeight(bool attacked);
    void RefreshBoxCollider();
    /// Where the roof is now, which may be on its way to where it belongs.
    Vec3 GetTopPosition() const;
    Vec3 GetTopPositionCalculated() const;
    void UpdateMaterial();
    void UpdateScoreText();
    void ShowConnectionsUi(bool on);
    void ShowTapFinger(bool on);
    Ref<BuildingAttachment> AddBuildingAttachment(const Template<BuildingAttachment>& prefab);

    void AnimateCrown(bool show);
    bool HasCrownToCollect() const { return crown->activeSelf(); }
    void CollectCrown();

    /// Only the first reaction of a match is shown.
    void ShowReaction(const Sprite& face);
    void UpdateReactionEmoji();
    /// A wave from base to roof; `callback` runs when it reaches the roof.
    void JumpAndSpinAnimation(Action callback);
    void PlayAllFallBricks();
    void DoCoinShowerEffect();

    /// The arrow over a building that may take a power-up, and the ring around the one that it would drop on.
    bool SelectionAvailable() const { return selectionAvailable; }
    void SetSelectionAvailable(bool on);
    bool SnapAvailable() const { return snapSelectionAvailable; }
    void SetSnapAvailable(bool on);

    void OnStart() override;
    void OnUpdate() override;

private:
    void RefreshConnectionSlots();
    void ConnectTo(Building& target);
    void DisconnectFrom(Building& target);
    static void UpdateConnectionLine(Building& from, Building& to);
    /// Says whether the unit was sent on.
    bool WelcomeFriend(Avatar& unit);
    void SufferAttack(Avatar& unit);
    void FallTo(Avatar& unit);

    void DressForStart();
    void RevealMystery();
    void ShowFrost(bool on);
    void AddFloor();
    void PaintFloor(BuildingMid& floor) const;
    Vec3 TopOfFloors() const;

    bool selectionAvailable = false, snapSelectionAvailable = false;
    Ref<BuildingAttachmentIce> iceEffect;
    Ref<BuildingAttachment> mysteryEffect, wings;
    /// These two go together, index by index.
    std::vector<Ref<Building>> connectedBuildings;
    std::vector<Ref<BuildingConnectionLine>> connectionLines;
    std::optional<std::vector<Ref<Building>>> buildingsInRange;
    std::unordered_map<Ref<Building>, Lane> lanes;

    /// Set from the first reaction on, also once that has ended.
    std::optional<Tween> _emojiReactionTweener;
    bool _collectinCrown = false;
    /// Where crown and roof are heading, so that a change of score that moves neither starts no tween.
    std::optional<bool> crownGoal;
    std::optional<Vec3> roofGoal;
};
