#include "services/templates/SdkCards.h"

#include "engine/Core.h"

namespace {
Ref<SdkCard> Dismissing(const char* name) {
    const auto card = Object::Create(name).Add<SdkCard>();
    Timer::After(card, 0, [card] { card->Close(SdkCard::Dismissed); });
    return card;
}
} // namespace

Ref<SdkCard> SdkCards::Ad(int, float) { return Dismissing("Ad"); }
Ref<SdkCard> SdkCards::StoreSheet(const StoreProduct&) { return Dismissing("StoreSheet"); }
Ref<SdkCard> SdkCards::ConsentBanner() { return Dismissing("ConsentBanner"); }
Ref<SdkCard> SdkCards::ConsentSettings(bool, bool) { return Dismissing("ConsentSettings"); }
Ref<SdkCard> SdkCards::CohortMenu(const std::vector<std::string>&, const std::string&) { return Dismissing("Cohorts"); }
