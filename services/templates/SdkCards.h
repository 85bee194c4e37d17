#pragma once

#include "services/publisher/SdkCard.h"

struct StoreProduct;

/// The stand-in SDK's screens. Each function puts one on the screen.
namespace SdkCards {
/// Accepted when watched to its end. With no seconds to wait it is an interstitial, and promises no reward.
Ref<SdkCard> Ad(int number, float secondsToWatch);
Ref<SdkCard> StoreSheet(const StoreProduct& product);
Ref<SdkCard> ConsentBanner();
/// The debugger can also forget the answer.
Ref<SdkCard> ConsentSettings(bool allowed, bool debugger);
/// Closes with the name of the cohort picked.
Ref<SdkCard> CohortMenu(const std::vector<std::string>& cohorts, const std::string& current);
} // namespace SdkCards
