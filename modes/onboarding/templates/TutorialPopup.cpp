/*
 * Builds the tutorial card and stores its parts in the TutorialUi it is given. BuildTutorialPopup
 * makes the screen first, because AddTutorialCard only fills one that exists.
 */
#include "foundation/kit/Kit.h"
#include "modes/onboarding/TutorialUi.h"
#include "modes/onboarding/templates/TutorialTemplates.h"

void AddTutorialCard(Ref<TutorialUi> screen) {
    const auto card = kit::Popup(screen);
    screen->titleText = kit::Title(card);
    const auto frame = kit::Panel(card, Color::Hex(0xBDE6FF)).Size(780, 560);
    screen->image = kit::Icon(frame, {}, 760);
    // The title is listed by its parent, so whatever surrounds the text goes with it.
    screen->trimmings = {screen->titleText->object().parent(), frame};
    screen->descriptionText = kit::Body(card);
    screen->onlyText = kit::Body(card, {}, 56);
    kit::Button(card, kit::Green, Localised("Generic.Ok")).OnClick<&TutorialUi::OnOkButtonClicked>(screen);
}

Ref<TutorialUi> BuildTutorialPopup(Object& root) {
    const auto screen = AddScreen<TutorialUi>(root);
    AddTutorialCard(screen);
    return screen;
}
