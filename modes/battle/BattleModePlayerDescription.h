#pragma once

#include "modes/battle/BattleModeData.h"

class Image;
class Label;

/// Makes its object breathe.
class ScaleWave : public Component {
public:
    float speed = 1, amount = 0.3f;

    void OnUpdate() override;
};

/// The medal on a participant's row.
class PlayerDescriptionMedal : public Component {
public:
    Ref<Image> _medalImage;
    /// Only the winner's shines.
    Ref<Object> _rays;
    Ref<ScaleWave> _scaleWave;

    void Init(Sprite medal, int position);
};

/// The row of one participant, in the search and in the results.
class BattleModePlayerDescription : public Component {
public:
    Ref<Label> _pseudoTxt;
    Ref<Image> _flag, _background;
    /// Marks the player's own row.
    Ref<Object> _backgroundOutline;
    Ref<PlayerDescriptionMedal> _medalParent;

    void Init(const PlayerDescription& description);
    /// Does nothing without a sprite.
    void SetMedal(Sprite medal, int position);
};
