// How the player picks, drags and drops the town's buildings.

#include "engine/render/Camera.h"
#include "town/TownManager.h"
#include "town/data/BuildingData.h"
#include "town/model/Building.h"
#include "town/view/PlacementIndicator.h"
#include "town/view/TownGridController.h"
#include "town/view/ZoomPanController.h"

// A second finger only marks the press as a pinch and leaves _pressFinger and _pressPosition as
// they were, so lifting the first finger still ends the press. Outside Idle a building has to be
// selected, since it is dereferenced here.
void TownManager::OnPointerDown(const PointerData& event) {
    if (!AllowInput) return;
    _isPinch = Input::TouchCount() > 1;
    if (_isPinch) return;

    _pressFinger = event.finger;
    _pressPosition = event.position;
    if (_currentMode != TownMode::Idle &&
        _town.IsPositionOverBuilding(*_selectedBuilding, Town::GetGridPosition(event.worldPosition)))
        EnableBuildingDrag();
}

void TownManager::EnableBuildingDrag() {
    OnBuildingDragBegin();
    _canDragBuilding = true;
    camController->IsActive = false;
    // Off the grid, the building's own cells count as free in the search that OnUpdate makes.
    // Until DropBuilding puts it back, the town does not hold it.
    _town.RemoveBuilding(*_selectedBuilding);
    gridController->Refresh();
    _formerCell = _selectedBuilding->Position();
    placementIndicator->Show(_selectedBuilding->Data().size, Vec3(_formerCell));
    placementIndicator->SetPosition(Vec3(_formerCell), false);
}

void TownManager::OnUpdate() {
    if (!_canDragBuilding || _currentMode == TownMode::Idle) return;
    const Vec3 point = GetWorldPositionFromMouse();
    const Vec3 corner = point - _selectedBuilding->CenterOffset();
    _selectedBuilding->object().SetPosition(corner + Axis::Up * verticalDragOffset);

    // The footprint starts at the cell nearest the floating model's first corner, so that the two stay together
    // whatever the building's size. A single cell is the one under the finger, as before.
    Vec3i found;
    // With the half added, a corner at 2.6 becomes 3.1 and falls in cell 3, the nearest. When
    // nothing fits, the indicator keeps its last cell, and a drop goes there.
    if (_town.SearchForValidPosition(_selectedBuilding->Data().size,
                                     Town::GetGridPosition(corner + Vec3(0.5f, 0, 0.5f)), found))
        placementIndicator->SetPosition(Vec3(found), false);
    else
        Log::Info("No Valid Position");
}

// AllowInput is not asked here: a press that began while it was on still ends, which drops the
// building and gives the camera back.
void TownManager::OnPointerUp(const PointerData& event) {
    if (event.finger != _pressFinger) return;
    placementIndicator->Hide();
    const bool tapped = !_isPinch && Distance(event.position, _pressPosition) <= tapDistanceThreshold;
    const Vec3i cell = Town::GetGridPosition(event.worldPosition);

    if (_currentMode == TownMode::Idle) {
        if (tapped && _town.Contains(cell)) {
            const BuildingRef building = _town.GetBuilding(cell);
            if (building) _formerCell = building->Position();
            SelectBuilding(building, false);
        }
    } else if (_canDragBuilding) {
        DropBuilding(tapped);
    } else if (tapped) {
        PlaceBuilding(_selectedBuilding, cell);
        OnBuildingMoved(_selectedBuilding);
    }
    _canDragBuilding = false;
    camController->IsActive = true;
}

void TownManager::DropBuilding(bool tapped) {
    const Vec3 target = placementIndicator->Position();
    // A tap puts the building back where it was picked up. OnPointerUp has hidden the indicator by
    // now, so hiding must leave its position alone. Rounding turns 3.999 into cell 4, where a cast
    // would give 3.
    PlaceBuilding(_selectedBuilding, tapped ? _formerCell : Vec3i(RoundToInt(target.x), 0, RoundToInt(target.z)));
    _hasMovedBuilding = !tapped;
    OnBuildingMoved(_selectedBuilding);
}

Vec3 TownManager::GetWorldPositionFromMouse() const {
    return camController->Camera().ScreenPointToRay(Input::PointerPosition()).HitPlane().value_or(Vec3(0));
}

Vec3i TownManager::GetGridPositionFromCamera() const {
    const Object& camera = camController->Camera().object();
    const auto point = Ray{camera.position(), camera.forward()}.HitPlane();
    // A camera that looks past the ground hits nothing, and the town centre's cell is used
    // instead.
    return point ? Town::GetGridPosition(*point) : _townCenterPosition;
}
