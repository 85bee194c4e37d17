/*
 * Runs the villagers' emoji: a timer that starts over after a random delay activates the sad one,
 * and enabling a bubble plays its grow, stay and shrink sequence.
 */
#include "town/life/NPCEmojiHandler.h"

#include "engine/motion/Tween.h"

void NPCEmojiHandler::StartWaiting() {
    _delay = Random::Decoration().Range(emojiDelay.x, emojiDelay.y);
    _timer = 0;
}

void NPCEmojiHandler::OnUpdate() {
    // Indoors the timer keeps its value.
    if (InBuilding) return;
    _timer += Time::Delta();
    if (_timer < _delay) return;
    emojiSad->SetActive(true);
    StartWaiting();
}

void EmojiBubble::OnEnable() {
    object().SetLocalScale(0.01f);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(object(), 1, 0.3f).Eased(Ease::OutBack))
        .AppendInterval(stay)
        .Append(Tweens::Scale(object(), 0.01f, 0.2f).Eased(Ease::InBack))
        .AppendCallback([this] { SetActive(false); });
}
