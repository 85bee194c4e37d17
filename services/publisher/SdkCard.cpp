/*
 * Closes a card once, whether Close is called or its object is destroyed during play.
 */
#include "services/publisher/SdkCard.h"

#include "engine/Core.h"

void SdkCard::OnCreate() { KeepAcrossScenes(object()); }

void SdkCard::Close(const Choice& choice) {
    // Cleared before Destroy, so the OnDestroy that follows finds the card closed and reports
    // nothing more.
    if (!std::exchange(open_, false)) return;
    Destroy(object());
    if (onClosed) onClosed(choice);
}

void SdkCard::OnDestroy() {
    if (!Application::IsQuitting()) Close(Dismissed);
}
