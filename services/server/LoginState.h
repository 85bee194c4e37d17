#pragma once

#include "engine/core/Fields.h"

/// How this device logs in. Every change goes straight to the preferences.
class LoginState {
public:
    LoginState() = default;
    explicit LoginState(std::string prefsKey);

    bool IsFacebookLinked() const { return _isFacebookLinked; }
    bool IsDeviceLinked() const { return _isDeviceLinked; }
    std::string DeviceID() const { return _deviceID.value_or(""); }

    void SetIsFacebookLinked(bool linked);
    /// The device counts as linked exactly when the id is not empty.
    void SetDeviceID(std::string id);

    FIELDS(_isFacebookLinked, _isDeviceLinked, _deviceID)

private:
    void Store() const;

    bool _isFacebookLinked = false;
    bool _isDeviceLinked = false;
    std::optional<std::string> _deviceID;
    std::string _prefsKey;
};
