#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class CustomizationItem;

// The skin "head_bear" of type "Head" is the model of that name in `content/models/Customization/Head.json`.

std::string SkinModel(const std::string& type, const std::string& id);
/// Throws a `ContentError` if the skin has no model.
Template<CustomizationItem> SkinTemplate(const std::string& type, const std::string& id);
Sprite SkinIcon(const std::string& type, const std::string& id);
/// Puts a skin on an object. Each named part of its model becomes a child.
Ref<CustomizationItem> BuildSkin(Object& root, const std::string& model);
