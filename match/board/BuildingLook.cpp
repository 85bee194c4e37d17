/*
 * Keeps a building's appearance in step with its state. RefreshHeight is the centre of it: it
 * turns the score into floors, sends the roof to the top of them, resizes the collider and then
 * raises OnResized for whatever follows the height. Colours flow from the team's materials to
 * base, roof and windows, and from there to the floors. Crown and roof remember where they are
 * heading, so repeated refreshes do not restart their tweens.
 */
#include "engine/effects/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/ui/WorldGraphics.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/components/Rotator.h"
#include "match/board/Building.h"
#include "match/board/BuildingAttachment.h"
#include "match/board/BuildingParts.h"
#include "match/board/Coin.h"
#include "match/board/MaterialsManager.h"
#include "services/settings/RemoteConfigLoader.h"

namespace {
constexpr int PointsPerFloor = 6;
/// Far above any real level; it keeps a wild score in a level file from using up the memory.
constexpr int MostFloors = 200;
constexpr float BuildSeconds = 0.2f;
} // namespace

void Building::DressForStart() {
    // Comes before the floors are built, because PaintFloor copies the materials of roof and
    // windows.
    UpdateMaterial();
    RefreshHeight(false);
    UpdateScoreText();

    crown->SetActive(false);
    const auto& settings = RemoteConfigLoader::RemoteSettings();
    // Only the renderers are switched off. The crown object is still activated at full score,
    // which is what HasCrownToCollect looks at.
    if (!settings.coinsOnLevels && !settings.crownCollection)
        for (const auto& renderer : crown->GetAllInChildren<Renderer>(true)) renderer->SetEnabled(false);
    coin->SetActive(hasCoinToGive);

    if (isMysteryBuilding) {
        mysteryEffect = AddBuildingAttachment(mysteryAttachmentPrefab);
        ShowConnectionsUi(false);
        top->SetEnabled(false);
    }
    if (isFlyingBuilding) wings = AddBuildingAttachment(wingsAttachmentPrefab);
    _reactionEmojiSprite->SetActive(false);
}

void Building::RevealMystery() {
    // Cleared first, because UpdateScoreText below shows a question mark for as long as it is set.
    isMysteryBuilding = false;
    if (mysteryEffect) Destroy(mysteryEffect->object());
    ShowConnectionsUi(true);
    top->SetEnabled(true);
    UpdateScoreText();
}

void Building::ShowFrost(bool on) {
    // The ice is made at the first freeze and reused after that. Lifting frost that was never
    // there, as Init does, creates nothing.
    if (on && !iceEffect) iceEffect = AddBuildingAttachment(iceAttachmentPrefab).As<BuildingAttachmentIce>();
    if (!iceEffect) return;
    iceEffect->SetActive(on);
    if (on)
        iceEffect->PlayParticle();
    else
        iceEffect->StopParticle();
}

Ref<BuildingAttachment> Building::AddBuildingAttachment(const Template<BuildingAttachment>& prefab) {
    const auto attachment = Instantiate(prefab, object());
    attachment->AttachTo(*this);
    return attachment;
}

void Building::UpdateMaterial() {
    const auto materials = MaterialsManager::Instance();
    if (!materials) return;
    const auto& fit = materials->GetBuildingFit(team);
    top->sharedMaterial = bottom->sharedMaterial = conqueredParticle->sharedMaterial = fit.lightMat;
    for (const auto& window : windows) window->sharedMaterial = fit.darkMat;
    // Must follow the two lines above, since the floors take their materials from roof and
    // windows.
    for (const auto& floor : mids) PaintFloor(*floor);
    ui->SetColor(fit.lightMat->color());
}

void Building::PaintFloor(BuildingMid& floor) const {
    floor.SetMaterial(top->sharedMaterial, windows.at(0)->sharedMaterial);
}

void Building::UpdateScoreText() {
    // A score below zero is shown as 0.
    const int shown = std::max(0, Score);
    AnimateCrown(shown >= maxScore);
    ui->SetCounterText(isMysteryBuilding ? "<size=150%>?" : shown < maxScore ? std::to_string(shown) : "<size=65%>MAX");
}

void Building::ShowConnectionsUi(bool on) { ui->ShowConnectionsContainer(on); }

void Building::ShowTapFinger(bool on) { ui->ShowTapFinger(on); }

Vec3 Building::TopOfFloors() const {
    if (!mids.empty()) return mids.back()->GetTopPosition();
    return bottom->object().position() + Axis::Up * bottom->bounds().size().y;
}

Vec3 Building::GetTopPosition() const { return top->object().position(); }

Vec3 Building::GetTopPositionCalculated() const {
    // Measured from the floors, because the roof object may still be moving toward them. Without
    // floors the roof's present position is used.
    return mids.empty() ? GetTopPosition() : TopOfFloors() + Axis::Up * 0.9f;
}

void Building::AddFloor() {
    // The place is worked out before the new floor joins the list, so it lands on top of the
    // previous one.
    const auto floor = Pool::Spawn(midPrefab, TopOfFloors(), {}, object());
    mids.push_back(floor);
    PaintFloor(*floor);
    Tweens::Spin(floor->object(), {0, -360, 0}, BuildSeconds);
}

void Building::RefreshHeight(bool attacked) {
    // A score of 20 is worth 3 floors. At 17 it is worth 2 and the third lingers; at 11 it is
    // worth 1 and one floor goes. The count can be negative, at -6 points or less, so it is
    // compared with the signed size.
    const int floors = std::min(Score / PointsPerFloor, MostFloors);
    // Noted before floors are added, since afterwards the two counts no longer differ.
    const bool grows = std::ssize(mids) < floors;
    while (std::ssize(mids) < floors) AddFloor();
    // One floor more than the score is worth lingers, so that a score going back and forth does not rebuild it.
    while (!mids.empty() && std::ssize(mids) > floors + 1) {
        mids.back()->Kill(attacked);
        mids.pop_back();
    }

    // The goal is stored on every call, but the roof is tweened only if it changed. A roof that
    // rises starts a little enlarged and shrinks back to size.
    if (const Vec3 goal = TopOfFloors(); std::exchange(roofGoal, goal) != goal) {
        Object& roof = top->object().SetLocalScale(grows ? 1.1f : 1);
        Tweens::Move(roof, goal, BuildSeconds);
        Tweens::Scale(roof, 1, BuildSeconds);
    }
    RefreshBoxCollider();
    UpdateReactionEmoji();
    // Raised even when nothing moved, and only after the collider is up to date, because
    // attachments take their size from it.
    OnResized(*this);
}

void Building::RefreshBoxCollider() {
    const float height = (mids.empty() ? position().y + 1 : TopOfFloors().y) + (_allowExtraColliderHeight ? 2.5f : 0);
    // The centre lies at half the height, which keeps the box's lower end at 0: a height of 4 puts
    // it at 2.
    boxCol->SetBox(WithY(boxCol->center(), height / 2), WithY(boxCol->size(), height));
}

void Building::AnimateCrown(bool show) {
    // The goal starts out unset, which equals neither value, so the first call gets through
    // whichever way it goes.
    if (_collectinCrown || std::exchange(crownGoal, show) == show) return;
    if (show) crown->SetActive(true);
    Tweens::Kill(crown);
    Tweens::Scale(crown, show ? 1.f : 0.f, 0.5f).Eased(Ease::InSine).OnComplete([crown = crown, show] {
        crown->SetActive(show);
    });
}

void Building::CollectCrown() {
    // A crown that is still growing would otherwise switch itself back on.
    Tweens::Complete(crown);
    WhirlAway(*crown, crown->GetInChildren<Rotator>(true), Vec3(0)).OnComplete([crown = crown] {
        crown->SetActive(false);
    });
    boxCol->SetEnabled(false);
    // From now on AnimateCrown ignores the score, so no later change can bring the crown back or
    // disturb its exit.
    _collectinCrown = true;
}

void Building::ShowReaction(const Sprite& face) {
    // The tween is kept after it ends, and its mere presence turns every later reaction away.
    if (_emojiReactionTweener) return;
    _reactionEmojiSprite->sprite = face;
    const Ref<Object> emoji = _reactionEmojiSprite->object().SetActive(true);
    const Vec3 home = emoji->localPosition();
    _emojiReactionTweener = Tweens::LocalMove(emoji, home + emoji->up() * 2.f, 1.8f).OnComplete([emoji, home] {
        emoji->SetLocalPosition(home).SetActive(false);
    });
}

void Building::UpdateReactionEmoji() {
    // While the emoji rises, its tween owns the position. Otherwise it is kept 2 units above the
    // roof, where a reaction will start.
    if (_emojiReactionTweener && _emojiReactionTweener->IsActive()) return;
    Object& emoji = _reactionEmojiSprite->object();
    emoji.SetLocalPosition(top->object().localPosition() + emoji.up() * 2.f);
}

void Building::JumpAndSpinAnimation(Action callback) {
    constexpr float Stagger = 0.05f;
    const auto punch = [](Object& part, float delay) { Tweens::PunchScale(part, 0.2f, 0.3f).Delay(delay); };
    float delay = 0;
    punch(bottom->object(), delay);
    // With three floors the base starts at 0, the floors at 0.05, 0.1 and 0.15, and the roof at
    // 0.2 seconds, which is also when the callback runs.
    for (const auto& floor : mids) punch(floor->object(), delay += Stagger);
    punch(top->object(), delay += Stagger);
    if (callback) Tweens::DelayedCall(this, delay, std::move(callback));
}

void Building::PlayAllFallBricks() {
    for (const auto& floor : mids) floor->PlayBricks();
}

void Building::DoCoinShowerEffect() {
    AudioManager::PlayCoin();
    coinShowerParticle->Play();
}

void Building::SetSelectionAvailable(bool on) {
    selectionAvailable = on;
    arrowSelection->SetActive(on);
    // The colour is read only when the arrow is switched on, so a change of team has to hide it
    // first, as SetTeam does.
    if (on) arrowSelection->SetColor(MaterialsManager::Instance()->GetBuildingFit(team).selectorColor);
}

void Building::SetSnapAvailable(bool on) {
    snapSelectionAvailable = on;
    snapSelection->SetActive(on);
    if (on) snapSelection->SetColor(MaterialsManager::Instance()->GetBuildingFit(team).lightMat->color());
}
