#pragma once

#include "tools/editor/ZrkLevelEditor.h"

/// The opponent that plays one team. Its steps point at buildings rather than ids, and so survive renumbering.
class EditorBot : public Component {
public:
    BuildingTeam team = BuildingTeam::RED;
    /// The pause between two decisions, in seconds.
    float minDecisionTime = 4, maxDecisionTime = 8;
    bool allowTakeover = true;
    std::vector<ZrkLevelEditor::EditorAction> actions;

    /// A step that has lost a building is logged and left out.
    SerializableEditorBot GetSerializedEditorBot() const;
    /// Takes all but the steps.
    void SetSerializedEditorBot(const SerializableEditorBot& record);
};
