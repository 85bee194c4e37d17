/*
 * Places the match camera. It backs off until a building is in view, flies in from the pose that
 * the game manager has kept, and shakes on demand.
 */
#include "match/board/GameCamera.h"

#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "match/board/Building.h"
#include "match/board/CameraSettings.h"
#include "match/board/DebugGameSettings.h"

void GameCamera::OnStart() {
    if (!*DebugGameSettings::GreenScreen) return;
    cam->backgroundColor = {0, 1, 0, 1};
    cam->backgroundTop.reset();
}

void GameCamera::FrameBuilding(const Building& building) {
    constexpr float Margin = 0.1f, Step = 0.5f;
    // A building that a level file has put miles away is given up on.
    constexpr int MostSteps = 2000;
    // Tests only the horizontal place, which must lie between 0.1 and 0.9 of the view's width. The
    // camera never moves forward here, and 2000 steps of 0.5 let it back off 1000 units at most.
    for (int step = 0; step < MostSteps; ++step) {
        const float x = cam->WorldToViewportPoint(building.position()).x;
        if (x >= Margin && x <= 1 - Margin) return;
        object().Translate(Axis::Back * Step);
    }
}

void GameCamera::AnimateIntoPos() {
    const auto hub = GameManager::Instance();
    if (!hub) return;
    const CameraSettings previous = hub->GetLastCameraSettings(*cam);
    const CameraSettings current = hub->SetLastCameraSettings(*cam);
    // Both poses have been fetched by now, while the camera still stood at its own place. Moving
    // it any earlier would spoil the goal of the flight.
    previous.SetToSetting(*cam);
    current.AnimateToSetting(cam);
}

void GameCamera::Shake() {
    // Finishes a shake or a flight that is still moving the object, so that the new shake starts
    // from a settled place.
    Tweens::Complete(object());
    Tweens::ShakePosition(object(), 0.3f, 0.2f, 30, 90);
}
