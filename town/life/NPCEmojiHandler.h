#pragma once

#include "engine/Core.h"

/// Now and then shows that a villager has no home, and shows the joy of getting one.
class NPCEmojiHandler : public Component {
public:
    bool InBuilding = false;
    /// Seconds between two complaints, at least and at most.
    Vec2 emojiDelay{5, 20};
    Ref<Object> emojiSad, emojiHappy;

    void ShowHappyEmoji() { emojiHappy->SetActive(true); }

    void OnCreate() override { StartWaiting(); }
    void OnUpdate() override;

private:
    void StartWaiting();

    float _timer = 0, _delay = 0;
};

/// Pops up when its object is activated, stays a moment, and deactivates it again.
class EmojiBubble : public Component {
public:
    float stay = 1.8f;

    void OnEnable() override;
};
