/*
 * Converts whichever alternative an AnalyticsValue holds to Json; an unset value gives a default
 * Json.
 */
#include "services/analytics/AnalyticsData.h"

#include "engine/core/Fields.h"

Json AnalyticsValue::Write() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, std::monostate>)
                return Json();
            else
                return ToJson(held);
        },
        value);
}
