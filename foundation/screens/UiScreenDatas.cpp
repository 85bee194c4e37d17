/*
 * Turns a panel's type into a new panel: finds the group of that type, picks a template by the
 * remote flags and instantiates it under the parent.
 */
#include "foundation/screens/UiScreenDatas.h"

Ref<BaseScreenUi> UiScreenDatas::Create(std::type_index type, Object& parent) const {
    const auto group = std::ranges::find(m_Screens, type, &UiScreensGroup::type);
    if (group == m_Screens.end()) return {};
    return Instantiate(Choose(*group), parent);
}

const Template<BaseScreenUi>& UiScreenDatas::Choose(const UiScreensGroup& group) const {
    for (const UiScreenVariant& variant : group._Variants) {
        const std::optional<bool> flag = readFlag ? readFlag(variant._AbVarName) : std::nullopt;
        // No reader and an unknown flag both end here; the variant is passed over and the next one
        // is tried.
        if (!flag)
            Log::Error("The variant \"{}\" of {} names no remote flag", variant._AbVarName,
                       group._UiScreensDefault.name());
        else if (*flag)
            return variant._VariantScreen;
    }
    return group._UiScreensDefault;
}
