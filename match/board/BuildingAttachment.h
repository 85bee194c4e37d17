#pragma once

#include "engine/Core.h"

class Building;
class Particles;

/// Something that a building wears as a child, and that follows its height.
class BuildingAttachment : public Component {
public:
    Ref<Building> attachedBuilding;
    /// A child, if any, that keeps its shape while the rest is stretched.
    Ref<Object> cap;

    void AttachTo(Building& building);
    /// Stretches an add-on that is one unit tall, about its middle, over the building's collider.
    void ResizeToMatchHeight(float extraScale, float extraLift);

protected:
    virtual void OnAttached(Building&) {}
    /// Calls back now, and whenever the building's height is refreshed.
    void FollowHeight(Building& building, Action adapt);
};

/// The block of ice around a frozen building.
class BuildingAttachmentIce : public BuildingAttachment {
public:
    /// On a child object, which moves over to the building so that it is not stretched.
    Ref<Particles> particle;

    void PlayParticle();
    void StopParticle();

protected:
    void OnAttached(Building& building) override;
};

/// The cover that hides a mystery building until it is first captured.
class BuildingAttachmentMystery : public BuildingAttachment {
protected:
    void OnAttached(Building& building) override;
};

/// The wings halfway up a flying building.
class BuildingAttachmentWings : public BuildingAttachment {
protected:
    void OnAttached(Building& building) override;
};
