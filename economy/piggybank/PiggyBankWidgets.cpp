/*
 * Draws the pig, its coin count, the gains that float up from it, and its menu button. These
 * widgets hold no bank state of their own: callers pass in the amount, the limit or the state each
 * time something is to be shown.
 */
#include "economy/piggybank/PiggyBankWidgets.h"

#include "engine/ui/Ui.h"
#include "foundation/localisation/LocManager.h"

namespace ZrkPiggyBank {

void FeedbackTextUi::Show(std::string text) {
    _canvasGroup->alpha = 1;
    _text->text = std::move(text);
    SetActive(true);
    Tweens::LocalMoveY(object(), 170, 1.2f).Relative();
    // The fade waits 0.8 s and lasts 0.4 s, so it ends with the 1.2 s rise. Switching the object
    // off then destroys it through OnDisable.
    Tweens::Fade(_canvasGroup, 0, 0.4f).Delay(0.8f).OnComplete([this] { SetActive(false); });
}

void FeedbackTextUi::Show(std::string text, Color color) {
    _text->color = color;
    Show(std::move(text));
}

// Kept from creation, so that each entrance starts from the same place however often the pig has
// already slid down.
void PiggyBankContainerUi::OnCreate() { _initialPosition = Get<RectTransform>()->anchoredPosition(); }

void PiggyBankContainerUi::Show(bool full) {
    RefreshIcon(full);
    // The text panel is hidden here, so ShowTextPanel has to be called after Show, not before it.
    _coinText->object().parent()->SetActive(false);
    coinBouncePanel->SetActive(false);
    SetActive(true);
    if (!enterAnimationEnabled) return;
    Tweens::Fade(_canvasGroup, 1, enterAnimDuration).From(0.f);
    Tweens::AnchoredMove(Get<RectTransform>(), _initialPosition - Vec2(0, 250), enterAnimDuration)
        .From(_initialPosition);
}

void PiggyBankContainerUi::RefreshIcon(bool full) { _image->sprite = full ? fullSprite : notFullSprite; }

void PiggyBankContainerUi::ShowFeedbackText(int amount) {
    Instantiate(_feedbackText, _feedBackTextHolder)->Show("+" + LocManager::Count(amount));
}

void PiggyBankContainerUi::ShowTextPanel(int total, int maximum) {
    // At the limit the word replaces the number: with a maximum of 3000, 2999 is still counted and
    // 3000 reads as full.
    LocManager::SetText(_coinText, total < maximum ? LocManager::Count(total) : LocManager::Get("Generic.Full"));
    Object& pill = *_coinText->object().parent();
    // "Full" is no amount of coins, so it stands without the coin.
    if (const auto coin = pill.Find("icon")) coin->SetActive(total < maximum);
    pill.SetActive(true);
}

Ref<Object> PiggyBankContainerUi::IconTransform() const { return _image->object(); }

void PiggyBankButtonController::Refresh(PiggyBankState state, int amount) {
    notBreakAble->SetActive(state == PiggyBankState::NotBreakable);
    breakAble->SetActive(state == PiggyBankState::Breakable);
    full->SetActive(state == PiggyBankState::Full);
    coinAmountText->text = LocManager::Count(amount);
}

} // namespace ZrkPiggyBank
