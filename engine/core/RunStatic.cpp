#include "engine/core/RunStatic.h"

#include <vector>

namespace {
std::vector<RunSlot*>& Filled() {
    static auto* slots = new std::vector<RunSlot*>;
    return *slots;
}
} // namespace

void RunSlot::Enlist() { Filled().push_back(this); }

void RunSlot::ClearAll() {
    // A destructor may touch a slot that was already cleared, which fills it again.
    while (!Filled().empty()) {
        RunSlot* slot = Filled().back();
        Filled().pop_back();
        slot->Clear();
    }
}
