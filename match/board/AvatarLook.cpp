/*
 * Dresses units in their skins and plays what is only for show: lost weapons, deaths and dances.
 * Skins come from a pool and are swapped only when their id differs. A weapon's holder leaves the
 * unit when it is lost and is brought home when the unit is initialised again, so its starting
 * place is saved once and restored from then on. The random values here come from the decoration
 * generator, apart from the one that decides play.
 */
#include "engine/motion/Animator.h"
#include "match/board/Avatar.h"
#include "match/board/Lane.h"
#include "meta/customization/CustomizationItem.h"
#include "meta/customization/CustomizationManager.h"

namespace {
/// How a unit falls or dances must not change how the match goes.
float Chance(float low, float high) { return Random::Decoration().Range(low, high); }

// Keeps the item if it already has this id. Otherwise the reference is emptied as the old item
// goes back to the pool, and the new id is noted for the next comparison.
void Wear(Ref<CustomizationItem>& item, std::string& wornId, Customization& category, const std::string& id,
          Object& parent) {
    if (item && wornId == id) return;
    if (item) Pool::Despawn(std::exchange(item, {})->object());
    item = Pool::Spawn(category.GetCustomizationItemResource(id), parent);
    wornId = id;
}
} // namespace

void Avatar::SetVisual(BuildingTeam colours, const AvatarCustomizaion& look) {
    const CustomizationManager& skins = *CustomizationManager::Instance();
    Wear(head, worn.head, *skins.HeadCustomization, look.head, *headParent);
    Wear(sword, worn.sword, *skins.SwordCustomization, look.sword, swordParent->object());
    Wear(shield, worn.shield, *skins.ShieldCustomization, look.shield, shieldParent->object());
    body = bodyGuide->Get<CustomizationItem>();
    // Runs for kept items too, since a reused unit may now belong to another team.
    for (const auto& item : {head, body, sword, shield}) item->SetTeam(colours);
}

void Avatar::RefreshSwordAndShiledVisual() {
    shieldParent->SetActive(HasShield);
    swordParent->SetActive(HasSword);
}

void Avatar::DropSword() {
    // The flag is cleared as it is read, so a sword lost in a duel does not fly out a second time
    // when PlayDeath drops everything.
    if (std::exchange(HasSword, false)) swordParent->FlyOut();
}

void Avatar::DropShield() {
    if (std::exchange(HasShield, false)) shieldParent->FlyOut();
}

void Avatar::PutWingsAway() {
    if (wing) Pool::Despawn(std::exchange(wing, {}));
}

void Avatar::PlayDeath() {
    climb.Kill();
    DropShield();
    DropSword();
    if (flying) Land(0);
    Tweens::Spin(object(), {0, Chance(-75, 75), 0}, 0.2f);
    // Adding a half and cutting off the fraction picks 0 or 1 evenly: 0.3 gives "Dead 0" and 0.7
    // gives "Dead 1".
    animator->SetTrigger(Format("Dead {0}", int(Chance(0, 1) + 0.5f)));
    Pool::Despawn(object(), 3);
}

void Avatar::Dance() {
    // Stops OnUpdate from moving the unit or looking for duels, without the effects of a kill.
    alive = false;
    Lane::Leave(*this);
    animator->Play("Dance", Chance(0, 1));
    Tweens::Rotate(object(), {0, 180, 0}, 0.2f).Delay(Chance(0, 1));
    Tweens::Jump(object(), object().position(), 3, 1, 0.5f)
        .Eased(Ease::Linear)
        .Loops()
        .Delay(std::max(0.f, Chance(-0.2f, 1.2f)));
}

void Avatar::SetModeAttack(bool on) { animator->SetBool("AttackMode", on); }

void Avatar::SetRunning() { animator->Play("Run"); }

void Avatar::ActivateMenuFakeShadow(bool on) { menuFakeShadow->SetActive(on); }

void Avatar::OnCreate() {
    // The fallen shrink to nothing long before they go back to the pool, and need not be animated meanwhile.
    animator->OnStateFinished.Add(this, [this](const std::string& state) {
        if (state.starts_with("Dead ")) SetActive(false);
    });
}

void Avatar::OnDisable() { Lane::Leave(*this); }

void Avatar::OnDestroy() {
    Lane::Leave(*this);
    // A holder that has flown off is no longer a child.
    for (const auto& holder : {swordParent, shieldParent})
        if (holder && !holder->object().IsInside(object())) Destroy(holder->object());
}

void WieldingObject::Init() {
    // Saved only the first time, because later the holder may be lying detached on the ground.
    if (!std::exchange(savedStarting, true)) {
        startingParent = object().parent();
        startingPos = object().localPosition();
        startingRotation = object().localRotation();
        startingLocalScale = object().localScale();
    }
    Reset();
}

void WieldingObject::Reset() {
    // Stopped first, or the running sequence would go on moving the holder and hide it at its end.
    seq.Kill();
    if (object().parent() != startingParent) object().SetParent(startingParent, false);
    object().SetLocalPosition(startingPos).SetLocalRotation(startingRotation).SetLocalScale(startingLocalScale);
    SetActive(true);
}

void WieldingObject::FlyOut() {
    // Makes sure that the starting place is known before the holder is detached, and ends any
    // earlier flight.
    Init();
    object().SetParent({});
    const Vec3 start = object().position();
    const Vec3 direction = Normalized(Vec3{Chance(-1, 1), 0, Chance(-1, 1)});
    const Vec3 landing = WithY(start + direction * Chance(1, 2), 0);
    const Vec3 rest{Chance(rot1.x, rot2.x), Chance(rot1.y, rot2.y), Chance(rot1.z, rot2.z)};
    const float jump = Chance(1.5f, 2.5f);
    // The jump lasts longer the higher it starts: a jump of 2 from height 1 takes 0.75 seconds,
    // from height 3 it takes 1.25.
    seq = Tweens::Sequence(this)
              .Append(Tweens::Rotate(object(), rest, 1))
              .Join(Tweens::Jump(object(), landing, jump, 1, (jump + start.y) * 0.25f).Eased(Ease::OutBounce))
              .AppendInterval(1)
              .AppendCallback([this] { SetActive(false); });
}
