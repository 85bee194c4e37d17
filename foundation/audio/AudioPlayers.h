#pragma once

#include "engine/Core.h"

class AudioData;
class Button;

/// Keeps the listener's object where its target is.
class AudioListenerFollow : public Component {
public:
    void SetTarget(Ref<Object> target);
    void OnUpdate() override;

private:
    Ref<Object> _target;
};

/// Plays a cue when the button on its object is clicked.
class AudioPlayerOnClick : public Component {
public:
    Ref<AudioData> audioData;

    void OnCreate() override;

private:
    Ref<Button> _button;
};

/// Plays a cue whenever it is enabled.
class AudioPlayerOnEnable : public Component {
public:
    Ref<AudioData> audioData;
    bool sound2D = false;

    void OnEnable() override;
};

/// Plays a cue for whichever event a template binds to OnUse.
class AudioPlayerOnUse : public Component {
public:
    Ref<AudioData> audioData;
    bool sound2D = false;

    void OnUse();
};

/// Plays a cue where its body hits something, the louder the harder the hit.
class AudioPlayerRigidbodyHit : public Component {
public:
    Ref<AudioData> audioData;
    /// A hit with a lower squared speed makes no sound.
    float minSpeedSqr = 25;

    void OnCollisionEnter(const Collision& collision) override;
};
