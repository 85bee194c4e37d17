#pragma once

#include <functional>

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class Image;

/// Keeps a picture of the player's character in the head that the player wears, drawn again when that changes.
class WornHeadPicture : public Component {
public:
    Ref<Image> image;
    /// The picture with that head model on, such as "Customization/Head#head_cat".
    std::function<Sprite(const std::string& head)> draw;

    /// The model of the head that the player wears, or the bear's when that has no model.
    static std::string WornHead();

    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();

    std::string _head;
};
