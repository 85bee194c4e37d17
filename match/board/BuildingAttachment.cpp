/*
 * Fits add-ons to the height of the building that wears them. AttachTo stores the building before
 * it calls OnAttached, since the callbacks set up there read it. Each of them runs once at once
 * and again on every OnResized.
 */
#include "match/board/BuildingAttachment.h"

#include "engine/effects/Particles.h"
#include "engine/physics/Collider.h"
#include "match/board/Building.h"

void BuildingAttachment::AttachTo(Building& building) {
    attachedBuilding = building;
    OnAttached(building);
}

void BuildingAttachment::FollowHeight(Building& building, Action adapt) {
    building.OnResized.Add(this, adapt);
    adapt();
}

void BuildingAttachment::ResizeToMatchHeight(float extraScale, float extraLift) {
    const BoxCollider& box = *attachedBuilding->boxCol;
    object().SetLocalScale(WithY(object().localScale(), box.size().y + extraScale));
    object().SetLocalPosition(box.center() + Axis::Up * extraLift);
    // Undoes the parent's stretch: at a parent height of 4 the cap is scaled to 0.25, which leaves
    // it one unit tall.
    if (cap) cap->SetLocalScale({1, Ratio(1, object().localScale().y), 1});
}

void BuildingAttachmentIce::OnAttached(Building& building) {
    particle->object().SetParent(building.object()).SetLocalScale(1);
    FollowHeight(building, [this] {
        ResizeToMatchHeight(0, 0);
        particle->object().SetPosition(attachedBuilding->GetTopPosition());
    });
}

void BuildingAttachmentIce::PlayParticle() { particle->Play(); }

void BuildingAttachmentIce::StopParticle() { particle->Stop(); }

void BuildingAttachmentMystery::OnAttached(Building& building) {
    // The lift grows with the score up to 45 points: 18 gives 0.5 * 0.4 = 0.2, and 45 or more
    // gives 0.5.
    FollowHeight(building, [this] { ResizeToMatchHeight(0.5f, 0.5f * Clamp01(float(attachedBuilding->Score) / 45)); });
}

void BuildingAttachmentWings::OnAttached(Building& building) {
    FollowHeight(building, [this] {
        const Vec3 middle = (attachedBuilding->position() + attachedBuilding->GetTopPosition()) / 2.f;
        Tweens::Move(object(), middle + Axis::Up * 0.5f, 0.2f);
    });
}
