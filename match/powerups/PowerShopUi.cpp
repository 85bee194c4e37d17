/*
 * Sells power-ups on the screen before a level, for coins or for a rewarded video. The screen
 * builds one item for each power-up the first time it opens and keeps them for later. A purchase
 * changes the stock first, then plays its feedback, refreshes every item on sale and fires OnBuy,
 * through which the bar on the same screen updates its own buttons. A change in the player
 * registry also refreshes the items while the screen is visible.
 */
#include "match/powerups/PowerShopUi.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerEvents.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "match/powerups/PowerBar.h"
#include "match/powerups/PowerUpData.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"

void PowerButtonShop::OnCreate() {
    PuShopButtons->push_back(this);
    _BuyButton->OnClick.Add(this, &PowerButtonShop::BuyPower);
}

void PowerButtonShop::OnEnable() {
    _PlusOne->SetActive(false);
    // An item may be enabled before SetDatas has run, and UpdateDatas needs the power-up.
    if (_PuDatas) UpdateDatas();
}

void PowerButtonShop::SetDatas(const PowerUpData& datas) {
    _PuDatas = &datas;
    _BuyButton->object().SetName(datas.powerId);
    UpdateDatas();
}

// Chooses between coins, video and nothing. With a limit of 5, a stock of 3 and a cost of 100, a
// player with 120 coins can buy; one with 40 gets the video if one is available, otherwise no
// button. At a stock of 5, or for an endless power-up, the price reads as full and the button
// goes.
void PowerButtonShop::UpdateDatas() {
    const PowerUpData& power = *_PuDatas;
    const bool notFull = !power.IsInfinit() && power.Quantity() < power.MaximumQuantity();
    const bool wanted = power.IsUnlocked() && notFull;
    const bool buyable = wanted && power.CanBuy();
    const bool showVideo = wanted && !power.CanBuy() && Pelloq::IsRewardedVideoAvailable();

    _Icon->sprite = power.powerIcon;
    LocManager::SetText(_Title, LocManager::Get(power.powerNameLocID));
    LocManager::SetText(_Price,
                        notFull ? LocManager::Count(power.currentShopDatas.cost) : LocManager::Get("Generic.Full"));
    if (_PriceIcon) _PriceIcon->SetActive(notFull);
    _RvText->text = std::to_string(power.currentShopDatas.rvShopPuQuantity);
    _LockIcon->SetActive(!power.IsUnlocked());
    for (const auto& veil : _LockRenderer) veil->SetActive(!buyable);
    _PriceObject->SetActive(!showVideo);
    _RvButtonObject->SetActive(showVideo);
    _BuyButton->SetActive(showVideo || buyable);
}

void PowerButtonShop::BuyPower() {
    // Kept so that the label can show what was really added; the video's callback carries it along
    // until the video has ended.
    const int before = _PuDatas->Quantity();
    if (_PuDatas->BuyPower()) {
        OnBuySuccess(false, before);
    } else if (SaveManager::ReadyToGrant()) {
        Pelloq::ShowRewardedVideo(this, [this, before](bool watched) {
            if (!watched) return;
            // SetQuantity cuts this off at the limit: with 4 in stock, a limit of 5 and a reward
            // of 3, the stock becomes 5 and the label says +1.
            _PuDatas->SetQuantity(SaturatingAdd(_PuDatas->Quantity(), _PuDatas->currentShopDatas.rvShopPuQuantity));
            OnBuySuccess(true, before);
        });
    }

    // Runs on every press, whatever came of it, and does not wait for the video.
    Tweens::Complete(_PowerButton);
    Tweens::ShakePosition(_PowerButton, 0.25f, 10);
    Tweens::ShakeScale(_PowerButton, 0.25f, 0.5f, 20);
    Haptics::Play(HapticPulse::MediumImpact);
}

void PowerButtonShop::OnBuySuccess(bool byVideo, int stockBefore) {
    using namespace Constants::Analytics;
    AudioManager::PlayPurchase();
    // New stock minus old. Negating as a double avoids the overflow that negating the smallest int
    // would cause.
    DoPlusOneAnimation(SaturatingAdd(_PuDatas->Quantity(), TruncateToInt(-double(stockBefore))));
    PlayerEvents::SendWithCoins(PowerUps::PowerBought, {{PowerUps::PowerType, _PuDatas->powerId},
                                                        {PowerUps::PowerBalance, _PuDatas->Quantity()},
                                                        {Economy::RvWatched, byVideo}});
    // All items, not just this one: the coins spent here may put another power-up out of reach.
    for (const auto& item : *PuShopButtons) item->UpdateDatas();
    OnBuy();
}

void PowerButtonShop::DoPlusOneAnimation(int added) {
    // A sequence still running from the last purchase would otherwise hide the label in the middle
    // of the new one, through its closing callback.
    plusOneSequence.Kill();
    const Ref<Object> label =
        _PlusOne->object().SetLocalEulerAngles({0, 0, -50}).SetLocalScale(1).SetLocalPosition({}).SetActive(true);
    _PlusOne->text = Format("+{0}", added);
    _PlusOne->color.a = 0;
    // The label fades in over 0.2 seconds while it rises and straightens, stays until 1.5, has
    // faded out by 1.7 and is then switched off.
    plusOneSequence = Tweens::Sequence(this)
                          .Insert(0, Tweens::LocalMoveY(label, 100, 1).Eased(Ease::OutCubic))
                          .Insert(0, Tweens::LocalRotate(label, {}, 0.5f).Eased(Ease::OutElastic))
                          .Insert(0.1f, Tweens::PunchScale(label, 1, 0.3f))
                          .Insert(0, Tweens::Fade(_PlusOne, 1, 0.2f))
                          .Insert(1.5f, Tweens::Fade(_PlusOne, 0, 0.2f))
                          .AppendCallback([label] { label->SetActive(false); });
}

void PowerShopUi::OnCreate() {
    _ContinueButton->OnClick.Add(this, [this] {
        Show(false);
        GameManager::Instance()->LoadEnvironmentAndLevel();
    });
    closeButton->OnClick.Add(this, [this] {
        AudioManager::PlayButtonClick();
        Show(false);
        GameManager::Instance()->OnStartCancelled();
    });
    // Coins can be bought over this screen, from the counter.
    GameManager::Instance()->PlayerRegistry()->OnChanged.Add(this, &PowerShopUi::Refresh);
}

void PowerShopUi::OnOpen() {
    const auto hub = GameManager::Instance();
    SetupContainer();
    _PowerBar->Init();
    LocManager::SetText(levelText, LocManager::LevelName(hub->LevelProgress));
    hardLevelBadge->SetActive(hub->GetLevelDifficulty() == 1);
    extraHardLevelBadge->SetActive(hub->GetLevelDifficulty() == 2);
}

void PowerShopUi::Refresh() {
    if (!IsVisible()) return;
    for (const auto& item : *PowerButtonShop::PuShopButtons) item->UpdateDatas();
}

bool PowerShopUi::SetupContainer() {
    // Filled only while empty, so opening the screen again neither doubles the items nor adds the
    // bar as a listener twice.
    if (_PuContainer->childCount() == 0) {
        for (const PowerUpData* power : PowerUpData::Power()) {
            const auto item = Instantiate(_PowerButtonShop, _PuContainer);
            item->SetDatas(*power);
            item->OnBuy.Add(_PowerBar, &PowerBar::UpdateAllButton);
        }
    }
    return !PowerUpData::GetUnlockedPowerUps().empty();
}
