/*
 * Lists the scenes of an edition in order, pairing each name with the function that builds it. The
 * order matters at the front, where the start scene stands.
 */
#include "app/SceneList.h"

#include "flow/templates/FlowTemplates.h"
#include "foundation/screens/UiScreenDatas.h"
#include "match/templates/LevelScene.h"
#include "modes/onboarding/templates/TutorialTemplates.h"
#include "tools/templates/ToolTemplates.h"
#include "town/templates/TownTemplates.h"
#include "world/progressmap/templates/ProgressMapScene.h"
#include "world/templates/Planet.h"

std::vector<Scene> SceneList(Edition edition) {
    // The splash goes on to the scene after it, so these two keep their places.
    std::vector<Scene> scenes{{"Splash", BuildSplashScene}, {"Preload", BuildPreloadScene}};
    // The lambda puts off PanelTable until the scene is built; listing the scenes creates no
    // panels.
    scenes.push_back({"Main", [] { BuildMainScene(PanelTable()); }});
    scenes.push_back({"Scene", BuildPlainMenuScene});
    scenes.push_back({"JSONLevels", BuildJSONLevelsScene});
    scenes.push_back({"TownScene", BuildTownScene});
    scenes.push_back({"HexMapScene", BuildHexMapScene});
    scenes.push_back({"SceneStoryMode", BuildProgressMapScene});
    std::ranges::move(LessonScenes(), std::back_inserter(scenes));
    if (edition == Edition::Editor) {
        // Overwrites "Splash" in place, so the editor starts in its own scene while "Preload" and
        // the rest keep their positions.
        scenes.front() = EditorScene();
        scenes.push_back(EditorInterludeScene());
    }
    return scenes;
}
