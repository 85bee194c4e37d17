/*
 * Describes an analytics event as a key and a map of named values. A value can itself hold a list
 * or a map, so parameters nest, and Write turns the whole tree into Json.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Json;
// Declared ahead because the map type below names it, and it in turn holds that map.
struct AnalyticsValue;

/// An event's parameters: `{{Constants::Analytics::LevelNumber, 7}, {"hard_level", true}}`.
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

/// The value of a parameter. Prefer `int` and `float`: Mixpanel is sent nothing for the wider numbers.
struct AnalyticsValue {
    using List = std::vector<AnalyticsValue>;

    std::variant<std::monostate, bool, int, float, int64_t, double, std::string, List, AnalyticsProperties> value;

    AnalyticsValue() = default;
    AnalyticsValue(bool flag) : value(flag) {}
    AnalyticsValue(int number) : value(number) {}
    AnalyticsValue(float number) : value(number) {}
    AnalyticsValue(int64_t number) : value(number) {}
    // An unsuffixed literal such as 1.5 lands here; write 1.5f to get the float.
    AnalyticsValue(double number) : value(number) {}
    AnalyticsValue(std::string text) : value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : value(std::string(text)) {}
    // Without this overload a string literal would become a bool, since that conversion from a
    // pointer beats one to a string class.
    AnalyticsValue(const char* text) : value(std::string(text)) {}
    explicit AnalyticsValue(List list) : value(std::move(list)) {}
    explicit AnalyticsValue(AnalyticsProperties map) : value(std::move(map)) {}

    Json Write() const;
};

/// An analytics event: a name and its parameters.
class AnalyticsData {
public:
    AnalyticsData(std::string key, AnalyticsProperties eventProperties = {})
        : _key(std::move(key)), _eventProperties(std::move(eventProperties)) {}

    const std::string& Key() const { return _key; }
    const AnalyticsProperties& EventProperties() const { return _eventProperties; }
    AnalyticsProperties& EventProperties() { return _eventProperties; }

private:
    std::string _key;
    AnalyticsProperties _eventProperties;
};
