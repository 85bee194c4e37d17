#pragma once

#include "foundation/screens/BaseScreenUi.h"
#include "modes/onboarding/TutorialStep.h"

class Image;
class Label;

/// The popup that explains a step with a picture, and the game's plain text popup too. It pauses a running match.
class TutorialUi : public BaseScreenUi {
public:
    Ref<Label> titleText, descriptionText, onlyText;
    Ref<Image> image;
    /// What is left out around a plain text: the title's ribbon and the picture's frame.
    std::vector<Ref<Object>> trimmings;

    /// The callback runs when the popup is dismissed, which may be in another scene: capture handles, not `this`.
    /// A step without data shows nothing and never calls back.
    virtual void ShowTutorial(TutorialStep step, Action callback = {});
    void ShowTextOnly(const std::string& text, Action callback = {});

    void OnOkButtonClicked();

protected:
    void OnOpen() override;
    void OnClose() override;

    Action returnCallback;

private:
    void Present(const std::string& title, const std::string& description, const std::string& text, Action callback);
};
