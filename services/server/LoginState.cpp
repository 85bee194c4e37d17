/*
 * Loads the login record from the preferences as JSON and writes the whole of it back after each
 * setter.
 */
#include "services/server/LoginState.h"

#include "engine/platform/Preferences.h"
#include "services/server/NakamaLog.h"

LoginState::LoginState(std::string prefsKey) : _prefsKey(std::move(prefsKey)) {
    try {
        if (const std::string text = Preferences::GetString(_prefsKey); !text.empty())
            FromJson(Json::Parse(text), *this);
    } catch (const JsonError& error) {
        NakamaLog::LogError(fmt::format("The stored login state is damaged: {}", error.what()));
    }
    // A stored link without an id is dropped, which keeps the flag and the id in agreement.
    if (DeviceID().empty()) _isDeviceLinked = false;
}

void LoginState::SetIsFacebookLinked(bool linked) {
    _isFacebookLinked = linked;
    Store();
}

void LoginState::SetDeviceID(std::string id) {
    // Must come before the move, after which id can no longer be relied on.
    _isDeviceLinked = !id.empty();
    _deviceID = std::move(id);
    Store();
}

void LoginState::Store() const { Preferences::SetString(_prefsKey, ToJson(*this).Dump()); }
