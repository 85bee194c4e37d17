/*
 * Holds the level being edited: builds it from a LevelLayout, changes it on the user's input and
 * gathers it into a LevelLayout again on saving. The lists of buildings and obstacles are the
 * level, and adding, removing, transforming and saving all work on them. After loading, a
 * building's id is its place in the list, and Renumber restores this after a removal. Selections
 * and delete requests arrive as static events while the controller is enabled, and the late update
 * redraws the selected building's connections.
 */
#include "tools/editor/LayoutController.h"

#include "engine/effects/Ribbon.h"
#include "match/board/Layers.h"
#include "tools/editor/EditorBot.h"
#include "tools/editor/EditorBuilding.h"
#include "tools/editor/LevelEditorUiController.h"

namespace {
/// A random layout keeps this far from the edge of the ground, and its buildings this far from each other.
constexpr float RandomMargin = 2, RandomSpacing = 4;
// A building that finds no free spot in this many tries is left out, so a crowded ground gets
// fewer buildings instead of an endless search.
constexpr int RandomTries = 20;

/// Until the end of the frame a destroyed object would still stop rays.
void Discard(Object& piece) { Destroy(piece.SetActive(false)); }
} // namespace

void LayoutController::Construct(LevelLayout layout) {
    _layout = std::move(layout);
    isVariationPossible = _layout.isVariationPossible;
    // The layout keeps its pieces in parallel lists, and at() throws if a building has no position
    // or an obstacle no rotation or scale.
    for (size_t i = 0; i < _layout.buildings.size(); ++i)
        PlaceBuilding(_layout.buildings[i], _layout.buildings_pos.at(i));
    for (size_t i = 0; i < _layout.obstacles_pos.size(); ++i)
        PlaceObstacle(_layout.obstacles_pos[i], _layout.obstacles_rot.at(i), _layout.obstacles_scale.at(i));

    // The steps name buildings by the ids of the file, so those must last until the steps have been read.
    LoadBots();
    // Ids 3, 7 and 9 from a file become 0, 1 and 2. The bots' steps still hold, because by now
    // they point at the buildings themselves.
    Renumber();
}

Ref<EditorBuilding> LayoutController::PlaceBuilding(const SerializableEditorBuilding& record, Vec3 position) {
    const auto building = Instantiate(buildingPrefab, position, {}, object());
    building->Construct(record);
    return _buildingDict.emplace_back(building);
}

Ref<EditorObstacle> LayoutController::PlaceObstacle(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    const auto obstacle = Instantiate(obstaclePrefab, position, {}, object());
    obstacle->SetAngles(eulerAngles);
    obstacle->Construct(scale);
    return _editorObstacles.emplace_back(obstacle);
}

void LayoutController::LoadBots() {
    // Bots move in the order of the file, which therefore has to survive a save.
    auto unloaded = bots.begin();
    // Bots before `unloaded` already have their record. The search starts behind them, so two
    // records of one team go to two different bots.
    for (const SerializableEditorBot& record : _layout.bots) {
        const auto found =
            std::find_if(unloaded, bots.end(), [&](const auto& bot) { return bot->team == record.team; });
        // A record is skipped when no bot of its team is left to take it.
        if (found == bots.end()) continue;
        // Brings the found bot to the front of the rest and moves those it passes back by one.
        // With bots A, B, C and records for C and then A, the list becomes C, A, B.
        std::rotate(unloaded, found, found + 1);

        EditorBot& bot = **unloaded++;
        bot.SetSerializedEditorBot(record);
        bot.actions.clear();
        // An id that no building has gives an empty reference, which is logged and left out when
        // the bot is saved.
        for (const auto& [type, waitTime, from, to] : record.botActions)
            bot.actions.push_back({type, waitTime, GetEditorBuilding(from), GetEditorBuilding(to)});
        loadedBots_.push_back(record.team);
    }
}

// The result refers to the controller's own layout, which the next Save overwrites.
const LevelLayout& LayoutController::Save() {
    // Starting from an empty layout means that removed pieces leave nothing behind. Each piece is
    // then added to all of its parallel lists in one pass, so that an index means the same piece
    // in each.
    _layout = {.isVariationPossible = isVariationPossible};
    for (const auto& building : _buildingDict) {
        _layout.buildings.push_back(building->Data());
        _layout.buildings_pos.push_back(building->object().position());
    }
    for (const auto& obstacle : _editorObstacles) {
        _layout.obstacles_pos.push_back(obstacle->object().position());
        _layout.obstacles_rot.push_back(obstacle->Angles());
        _layout.obstacles_scale.push_back(obstacle->object().localScale());
    }
    for (const auto& bot : bots)
        if (TakesPart(bot->team)) _layout.bots.push_back(bot->GetSerializedEditorBot());
    return _layout;
}

// A team that had a bot loaded from the file keeps it even after losing its last building; another
// team's bot is saved once that team owns a building.
bool LayoutController::TakesPart(BuildingTeam team) const {
    return std::ranges::count(loadedBots_, team) > 0 ||
           std::ranges::any_of(_buildingDict, [&](const auto& building) { return building->Data().team == team; });
}

// Searches by id instead of indexing, because during loading the ids are still those of the file
// and need not match the places in the list. An unknown id gives null.
Ref<EditorBuilding> LayoutController::GetEditorBuilding(int id) const {
    const auto found = std::ranges::find_if(_buildingDict, [&](const auto& building) { return building->Id() == id; });
    return found == _buildingDict.end() ? nullptr : *found;
}

void LayoutController::AddBuilding(Vec3 position) {
    // Ids run from 0 without gaps, so the count is the next free one: after buildings 0, 1 and 2
    // the new one gets 3.
    PlaceBuilding({.id = int(_buildingDict.size()), .startScore = defaultStartScore, .maxScore = defaultMaxScore},
                  position)
        ->Select(true);
}

void LayoutController::AddObstacle(Vec3 position) { AddObstacle(position, {}, EditorObstacle::DefaultScale); }

void LayoutController::AddObstacle(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    PlaceObstacle(position, eulerAngles, scale)->Select(true);
}

void LayoutController::RemoveBuilding(EditorBuilding& building) {
    std::erase(_buildingDict, &building);
    Deselect();
    // Comes after the deselecting, so that no selection or connection line is left on a building
    // that is going away.
    Discard(building.object());
    // Closes the gap: when building 1 of 0, 1 and 2 goes, 2 becomes 1.
    Renumber();
}

void LayoutController::RemoveObstacle(EditorObstacle& obstacle) {
    std::erase(_editorObstacles, &obstacle);
    Discard(obstacle.object());
}

void LayoutController::Renumber() {
    for (int id = 0; const auto& building : _buildingDict) building->SetId(id++);
}

void LayoutController::Deselect() {
    // This raises DraggableSelected with an empty reference, and the handler added in OnEnable is
    // what then clears _selectedDraggable.
    if (_selectedDraggable) _selectedDraggable->Select(false);
    ClearConnections();
}

void LayoutController::ClearLevel() {
    Deselect();
    isVariationPossible = false;
    // Has to come before the lists are emptied, since Pieces() is built from them.
    for (const auto& piece : Pieces()) Discard(*piece);
    _buildingDict.clear();
    _editorObstacles.clear();
}

void LayoutController::ClearAndRandomize() {
    ClearLevel();
    // Leaves x from -10 to 10 and z from -7 to 13.
    const Vec3 low = EditorDraggable::_bounds.min + RandomMargin, high = EditorDraggable::_bounds.max - RandomMargin;
    for (int left = Random::Range(5, 12); left > 0; --left) {
        for (int tries = 0; tries < RandomTries; ++tries) {
            // Snapped before the test below, so that the spot tested is the one where the building
            // will stand.
            const Vec3 spot =
                EditorDraggable::Snap(Tidy({Random::Range(low.x, high.x), 0, Random::Range(low.z, high.z)}));
            if (Physics::CheckSphere(spot, RandomSpacing, MaskOf(Layers::Building))) continue;
            AddBuilding(spot);
            break;
        }
    }
}

// Gives the buildings and then the obstacles in a new list, for the operations that treat both
// alike.
std::vector<Ref<Object>> LayoutController::Pieces() const {
    std::vector<Ref<Object>> pieces;
    for (const auto& building : _buildingDict) pieces.emplace_back(building->object());
    for (const auto& obstacle : _editorObstacles) pieces.emplace_back(obstacle->object());
    return pieces;
}

Bounds LayoutController::GetLevelBounds() const {
    // An empty level thus gives a box of no size at the controller's position. In other levels
    // that point is part of the box too.
    Bounds bounds{object().position(), object().position()};
    for (const auto& piece : Pieces()) bounds.Include(piece->Get<Collider>()->bounds());
    return bounds;
}

void LayoutController::Rotate(float degrees) {
    // Taken once before the loop, because each piece that moves would shift the center for the
    // next one.
    const Vec3 center = GetLevelBounds().center();
    for (const auto& piece : Pieces())
        piece->SetPosition(Tidy(piece->RotateAround(center, Axis::Up, degrees).position()));
    // RotateAround turns a piece as well as moving it. Walls keep that turn, while buildings are
    // set upright again.
    for (const auto& building : _buildingDict) building->object().SetRotation({});
}

void LayoutController::Center() {
    // The height is taken out of the offset, so the pieces stay at theirs.
    const Vec3 offset = WithY(GetLevelBounds().center() - object().position(), 0);
    for (const auto& piece : Pieces()) piece->SetPosition(Tidy(piece->position() - offset));
}

void LayoutController::Flip(Vec3 axis) {
    // For a unit axis along x or z, each position is mirrored in the plane through this center:
    // with the center at x = 2, a piece at 5 goes to 5 + 2 * (2 - 5) = -1, and its other
    // coordinates stay.
    const Vec3 center = GetLevelBounds().center();
    for (const auto& piece : Pieces())
        piece->SetPosition(Tidy(piece->position() + 2.f * axis * (center - piece->position())));
    // A mirrored wall slants the other way, so its angle about y changes sign: 30 degrees become
    // -30.
    for (const auto& obstacle : _editorObstacles) obstacle->SetAngles(Tidy(obstacle->Angles() * Vec3(1, -1, 1)));
}

void LayoutController::DrawConnections(const EditorBuilding& building) {
    ClearConnections();
    const Vec3 from = building.object().position();
    for (const auto& other : _buildingDict) {
        if (other == &building) continue;
        const Vec3 to = other->object().position();
        // The one hit is the other building itself.
        const Ray ray{from, Normalized(to - from)};
        // Another hit within that distance makes the count 2 or more, and the pair gets no line.
        // The mask is that of the starting building, so a flying one can be stopped by different
        // things.
        if (Physics::RaycastAll(ray, _results, Distance(from, to), building.ConnectionLayerMask()) != 1) continue;
        _connectionRenderers.emplace_back(Pool::Spawn(connectionRendererPrefab))->positions = {from, to};
    }
}

void LayoutController::ClearConnections() {
    // Lines are replaced every frame while a building is selected, so they go back to the pool for
    // the next drawing.
    for (const auto& line : _connectionRenderers) Pool::Despawn(line->object());
    _connectionRenderers.clear();
}

// Null when nothing is selected, and also when the selected piece is not a building.
Ref<EditorBuilding> LayoutController::SelectedBuilding() const {
    return _selectedDraggable ? _selectedDraggable->Get<EditorBuilding>() : nullptr;
}

void LayoutController::OnEnable() {
    EditorDraggable::DraggableSelected->Add(this, [this](Ref<EditorDraggable> chosen) { _selectedDraggable = chosen; });
    EditorBuilding::DestroyRequested->Add(this, &LayoutController::RemoveBuilding);
    EditorObstacle::DestroyRequested->Add(this, &LayoutController::RemoveObstacle);
    // The wheel sends a plain number that is cast straight to the enum, so it must be one of the
    // enum's values. With no building selected the request is ignored.
    SelectionWheel::TeamChangeRequested->Add(this, [this](int team) {
        if (const auto building = SelectedBuilding()) building->SetTeam(BuildingTeam(team));
    });
    SelectionWheel::TypeChangeRequested->Add(this, [this](int type) {
        if (const auto building = SelectedBuilding()) building->SetType(BuildingType(type));
    });
}

// The events are static and can outlive this controller, so a handler left behind would be called
// for one that is disabled or gone.
void LayoutController::OnDisable() {
    EditorDraggable::DraggableSelected->Remove(this);
    EditorBuilding::DestroyRequested->Remove(this);
    EditorObstacle::DestroyRequested->Remove(this);
    SelectionWheel::TeamChangeRequested->Remove(this);
    SelectionWheel::TypeChangeRequested->Remove(this);
}

void LayoutController::OnLateUpdate() {
    const bool command = Input::KeyHeld("Left Ctrl") || Input::KeyHeld("Left GUI") || Input::KeyHeld("Left Command");
    if (command && Input::KeyDown("R")) ClearAndRandomize();

    // A click on the UI is ignored, or pressing a button would also put a piece on the ground
    // behind it.
    if (Input::ButtonDown() && !Ui::IsPointerOverUi()) {
        // Snapping can move a point across the edge, so the bounds are tested on the snapped one.
        const Vec3 point = EditorDraggable::Snap(EditorDraggable::GroundPoint());
        if (!EditorDraggable::IsWithinBounds(point)) return;
        if (Input::KeyHeld("B"))
            AddBuilding(point);
        else if (Input::KeyHeld("O"))
            AddObstacle(point);
    }

    if (Input::ButtonDown(MouseButton::Right)) Deselect();
    // Drawing afresh each frame keeps the lines right while buildings and walls are being dragged,
    // and takes them away once no building is selected.
    if (const auto building = SelectedBuilding())
        DrawConnections(*building);
    else
        ClearConnections();
}
