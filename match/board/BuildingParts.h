#pragma once

#include "engine/Core.h"
#include "engine/render/Material.h"

class Building;
class MeshRenderer;
class Particles;
class WorldLabel;
class WorldSprite;

/// One floor of a building. Its object stands at the floor's foot, and its walls give its height.
class BuildingMid : public Component {
public:
    Ref<MeshRenderer> rend, windowRend;
    Ref<Particles> bricks;

    void SetMaterial(const MaterialPtr& wall, const MaterialPtr& window);
    void PlayBricks();
    Vec3 GetTopPosition() const;
    /// Vanishes at once, and goes back to the pool when the bricks have had time to fall.
    void Kill(bool playParticle);
};

/// The score over a building, with a pip for each of its connection slots.
class BuildingUi : public Component {
public:
    Ref<WorldLabel> counter;
    Ref<Object> connectionsContainer;
    /// One for each possible slot, each on an object of its own. Those in use are centred `pipSpacing` apart.
    std::vector<Ref<WorldSprite>> connectionFills;
    float pipSpacing = 0.45f;
    Ref<Object> tapFinger;
    /// Of the pips whose slots are taken.
    Color color;

    void SetCounterText(std::string text);
    void UpdateConnections(int slots, int connected);
    void ShowConnectionsContainer(bool on) { connectionsContainer->SetActive(on); }
    void ShowTapFinger(bool on) { tapFinger->SetActive(on); }
    void SetColor(Color teamColor) { color = teamColor; }
    /// Raises the score and its pips that far above their place on the roof, so that whoever stands there is under
    /// them; 0 brings them back.
    void Lift(float height);

private:
    std::optional<float> _restingHeight;
};

/// Lets a hand-made level change when a chosen building is captured, say by opening a gate.
class BuildingCapturedTrigger : public Component {
public:
    Ref<Building> buildingToBeCaptured;
    Event<> captureEvent;
    /// How many captures it answers.
    int triggerCount = 1;

    void OnStart() override;

private:
    void OnBuildingCaptured();
};
