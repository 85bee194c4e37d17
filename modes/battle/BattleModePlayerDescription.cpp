/*
 * Fills a participant's row from its description and keeps the medal hidden until one is set.
 */
#include "modes/battle/BattleModePlayerDescription.h"

#include "engine/ui/Ui.h"

void ScaleWave::OnUpdate() { object().SetLocalScale(1 + float(std::sin(Time::Now() * speed)) * amount); }

void PlayerDescriptionMedal::Init(Sprite medal, int position) {
    _rays->SetActive(position == 1);
    _medalImage->sprite = std::move(medal);
    // First place pulses by 0.05 either way; second place gets 0 and stands still.
    _scaleWave->amount = 0.1f - 0.05f * float(position);
}

void BattleModePlayerDescription::Init(const PlayerDescription& description) {
    // Hides any medal, so SetMedal has to come after Init.
    _medalParent->SetActive(false);
    _pseudoTxt->text = description.pseudo;
    _flag->sprite = description.flag;
    _background->color = description.color;
    _backgroundOutline->SetActive(description.mainPlayer);
}

void BattleModePlayerDescription::SetMedal(Sprite medal, int position) {
    if (!medal) return;
    _medalParent->SetActive(true);
    _medalParent->Init(std::move(medal), position);
}
