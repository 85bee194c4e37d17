#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Label;

/// The screen after a defeat.
class GameOverUi : public BaseScreenUi {
public:
    Ref<Label> levelText;

    virtual void Init(int level);
    void _OnContinueButtonClicked();
    void OnComplete();
};
