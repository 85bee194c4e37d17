/*
 * Turns an editor bot into its record for the level file and takes the settings back from one.
 * Saving replaces the building references with ids, while loading leaves the steps to the caller,
 * who can look those ids up.
 */
#include "tools/editor/EditorBot.h"

#include "tools/editor/EditorBuilding.h"

SerializableEditorBot EditorBot::GetSerializedEditorBot() const {
    SerializableEditorBot record{team, minDecisionTime, maxDecisionTime, allowTakeover};
    for (const auto& [type, waitTime, from, to] : actions) {
        // A step that lacks both buildings logs just the FROM error, and the steps after it are
        // still saved.
        if (!from)
            Log::Error(Format("{0} Bot :: Missing FROM building for {1}", EnumName(team), EnumName(type)));
        else if (!to)
            Log::Error(Format("{0} Bot :: Missing TO building for {1}", EnumName(team), EnumName(type)));
        else
            record.botActions.push_back({type, waitTime, from->Id(), to->Id()});
    }
    return record;
}

void EditorBot::SetSerializedEditorBot(const SerializableEditorBot& record) {
    team = record.team;
    minDecisionTime = record.minDecisionMakingTime;
    maxDecisionTime = record.maxDecisionMakingTime;
    allowTakeover = record.allowTakeover;
}
