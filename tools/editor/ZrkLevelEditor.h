#pragma once

#include "match/levels/LevelLayout.h"

class Camera;
class EditorBuilding;
class LayoutController;
class LevelEditorUiController;
class LevelJsonCategory;
class RenderTexture;

/// The camera that pictures of a level are taken with, and what it draws them on.
class EditorScreenshotGenerator : public Component {
public:
    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> renderTexture;
};

/// Runs the editor's scene: opens the level file of the data folder, ties the toolbar to the layout, saves, and hands
/// the level over to be played.
class ZrkLevelEditor : public Component {
public:
    /// One scripted step of a bot.
    struct EditorAction {
        Bot::ActionType actionType = Bot::ActionType::CONNECT;
        float waitTime = 0;
        Ref<EditorBuilding> fromBuilding, toBuilding;
    };

    static constexpr const char* SceneName = "LevelEditor";
    static constexpr const char* FileName = "editor_level.json";

    /// What the editor starts from while it has no file that it can read.
    LevelText levelAsset;
    Ref<LevelEditorUiController> uiController;
    Ref<LayoutController> layoutController;
    /// Its `debugLevel` holds the level during a test, unsaved changes and all.
    LevelJsonCategory* levelCategory = nullptr;
    Ref<EditorScreenshotGenerator> screenshotGenerator;

    void OnSave();
    void OnTest();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void BindToolbar();
    LevelLayout Open();
    void WriteFile();
    void ReplaceFile();
};
