#pragma once

#include "engine/Core.h"

class Label;

/// Keeps a label of a template showing one row of the localisation table.
class LocalizerText : public Component {
public:
    /// The label of its own object, unless another is given.
    Ref<Label> text;
    std::string locId, preffix, suffix;
    /// Fill {0}, {1} and so on. Without any, braces stay in the text.
    std::vector<std::string> replaces;

    Ref<Label> Text();
    const std::string& LocId() const { return locId; }
    /// Applies at once.
    void SetLocId(std::string id);

    /// Also gives the label the font of the language.
    std::string GetFormatedText();
    void Apply();

    void OnEnable() override { Apply(); }
};
