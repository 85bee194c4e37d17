#pragma once

#include "match/levels/LevelLayout.h"

/// Boots the whole game to play one level, and goes back to the editor as soon as that match is left. Meanwhile the
/// data folder is a scratch one, which has no server to talk to, so the player's own progress is out of reach.
class TestPlay : public Component {
public:
    /// An empty scene, for the frame between the game and the editor.
    static constexpr const char* InterludeScene = "EditorInterlude";

    /// False, with nothing changed, when the scratch folder cannot be made.
    static bool Begin(const LevelText& level);
    void _OnBackToEditorPressed() { leaving_ = true; }

    void OnStart() override { StartRoutine(Run()); }

private:
    Routine Run();

    std::string playersFolder_;
    bool leaving_ = false;
};
