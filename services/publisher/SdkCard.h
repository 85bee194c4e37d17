#pragma once

#include "engine/scene/Component.h"

/// One of the stand-in SDK's screens. It lies over everything, outlives scene loads, and tells how it was closed
/// exactly once: being destroyed counts as being dismissed.
class SdkCard : public Component {
public:
    /// One of the constants below, or the name of the item that was picked.
    using Choice = std::string;
    static constexpr const char* Dismissed = "";
    static constexpr const char* Accepted = "accepted";
    static constexpr const char* Refused = "refused";
    static constexpr const char* Forget = "forget";

    std::function<void(const Choice&)> onClosed;

    bool isOpen() const { return open_; }
    void Close(const Choice& choice);

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool open_ = true;
};
