#pragma once

#include "services/settings/RemoteRecords.h"

/// The rewards and prices that remote settings can change.
class MonetManager {
public:
    /// Asks the publisher's SDK for the records each time.
    static MonetManager& Instance();

    /// The coins for a won campaign level, and for a won battle.
    int GetWindReward() const;
    int GetBattleModeReward() const;
    const SkinPricesDatas& SkinsPrices() const { return skinsPricesDatas; }
    const ::PowerUpShopDatas& PowerUpShopDatas() const { return powerUpShopDatas; }
    const ::LevelOrderRs& LevelOrderRs() const { return levelOrderRs; }

    FIELDS(winRewardDatas, skinsPricesDatas, powerUpShopDatas, levelOrderRs)

private:
    WinRewardDatas winRewardDatas;
    SkinPricesDatas skinsPricesDatas;
    ::PowerUpShopDatas powerUpShopDatas;
    ::LevelOrderRs levelOrderRs;
};
