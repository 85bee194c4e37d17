/*
 * Builds small planets in a bare Sandbox and checks their geometry, tile groups, path search and
 * the controls around them. Planet() makes the sphere that the tile and navigation tests share,
 * and SlowRoute() is a simple reference search whose routes the real one must match tile for tile.
 * The later tests send taps, keys and scrolls to the unit, camera and pointer, then let frames
 * pass before they look at positions, because movement is spread over time.
 */
#include "world/hexsphere/Hexsphere.h"

#include <gmock/gmock.h>

#include "engine/effects/Ribbon.h"
#include "engine/render/Camera.h"
#include "engine/ui/WorldGraphics.h"
#include "tests/support/Harness.h"
#include "world/hexsphere/MobileUnit.h"
#include "world/hexsphere/PlanetControls.h"
#include "world/hexsphere/Pointer.h"
#include "world/hexsphere/Tile.h"

namespace {
// The settings are made before setUp runs, so a test can override them, and setUp runs before
// BuildPlanet, so its changes shape the tiles. Three materials make 0 to 2 the known group ids.
Ref<Hexsphere> Planet(int detailLevel, const std::function<void(Hexsphere&)>& setUp = [](Hexsphere&) {}) {
    Object& object = Object::Create("Planet");
    auto planet = object.Add<Hexsphere>();
    planet->navManager = object.Add<NavigationManager>();
    planet->detailLevel = detailLevel;
    planet->GroupMaterials_Hex = {Material::Lit(), Material::Lit(), Material::Lit()};
    setUp(*planet);
    planet->BuildPlanet();
    return planet;
}

/// The plain search that looks through every tile at every step.
TilePath SlowRoute(const Hexsphere& planet, Tile& start, Tile& end) {
    // Both ends must be navigable and connected. Otherwise the nearest tile left would be at
    // INT_MAX, and adding a cost to that overflows.
    std::vector<Ref<Tile>> unvisited;
    std::ranges::copy_if(planet.tiles, std::back_inserter(unvisited), [](const auto& tile) { return tile->navigable; });
    std::vector<int> distance(planet.tiles.size(), INT_MAX);
    std::vector<Ref<Tile>> previous(planet.tiles.size());
    distance[start.getID()] = 0;
    // It may stop at the first predecessor found for the end. Tiles are taken in order of distance
    // and a step costs what the entered tile costs, so no later predecessor can be cheaper. When
    // start and end are the same tile, the loop is skipped and the path is that one tile.
    while (&start != &end && !previous[end.getID()]) {
        // Of equally near tiles, min returns the first, and erase keeps the rest in order, so ties
        // go to the lower index in the planet's list.
        const auto nearest = std::ranges::min(unvisited, {}, [&](const auto& tile) { return distance[tile->getID()]; });
        std::erase(unvisited, nearest);
        for (const auto& next : nearest->neighborTiles) {
            // The cost is that of the tile being entered, so the start's own cost never counts.
            // The strict comparison below keeps the earlier predecessor on a tie.
            const int through = distance[nearest->getID()] + next->pathCost;
            if (std::ranges::count(unvisited, next) && through < distance[next->getID()])
                distance[next->getID()] = through, previous[next->getID()] = nearest;
        }
    }
    TilePath path;
    // The walk runs backwards, so the path lists the end first and the start last. It stops there
    // because the start is taken first and never gets a predecessor.
    for (Ref<Tile> tile = end; tile; tile = previous[tile->getID()]) path.push_back(tile);
    return path;
}
} // namespace

TEST(Hexsphere, HasTwelvePentagonsMutualNeighboursAndTheSameIdsEveryTime) {
    Sandbox game;
    // From level 0 on, the count is 10 * 4^level + 2, so level 1 gives 42 and level 2 gives 162. A
    // level of -1 must yield the 12 tiles of level 0.
    for (auto [level, count] : {std::pair{-1, 12}, {1, 42}, {2, 162}}) {
        const auto planet =
            Planet(level, [](Hexsphere& p) { p.object().SetPosition({5, 0, 0}).SetEulerAngles({0, 40, 0}); });
        ASSERT_EQ(planet->TileCount, count);
        EXPECT_EQ(
            std::ranges::count_if(planet->tiles, [](const auto& tile) { return tile->neighborTiles.size() == 5; }), 12);
        for (int id = 0; id < count; ++id) {
            const auto& tile = planet->tiles[id];
            EXPECT_EQ(tile->getID(), id);
            // The planet was moved and turned before it was built, so its position is subtracted
            // to get the direction outwards from its centre.
            EXPECT_LT(Angle(tile->object().up(), tile->object().position() - Vec3(5, 0, 0)), 2);
            EXPECT_GT(tile->Get<MeshRenderer>()->mesh->normals[0].y, 0.99f);
            for (const auto& other : tile->neighborTiles) EXPECT_THAT(other->neighborTiles, testing::Contains(tile));
        }
    }
}

TEST(Hexsphere, BuildsAsOneMeshOrInsideOut) {
    Sandbox game;
    const auto whole = Planet(1, [](Hexsphere& planet) { planet.GenerateAsSingleMesh = true; });
    EXPECT_TRUE(whole->tiles.empty());
    // A polygon of n corners splits into n - 2 triangles. The 12 pentagons give 36 and the other
    // 42 - 12 = 30 hexagons give 120, together 156.
    EXPECT_EQ(whole->Get<MeshRenderer>()->mesh->triangleCount(), 12 * 3 + 30 * 4);

    const auto tile = Planet(1, [](Hexsphere& planet) { planet.Invert = true; })->tiles[1];
    EXPECT_GT(Angle(tile->object().up(), tile->object().position()), 179);
}

TEST(Tile, RisesIntoAPrismAndSinksBack) {
    Sandbox game;
    const auto planet = Planet(2);
    planet->setWorldScale(10);
    for (const auto& tile : {planet->tiles[0], planet->tiles[1]}) {
        // The reference is taken once, so extrusion has to change this mesh in place for the
        // checks below to see it.
        const Mesh& mesh = *tile->Get<MeshRenderer>()->mesh;
        const float ground = Length(tile->FaceCenter());
        tile->Extrude(0.5f);
        // Five vertices for each edge make 25 for a pentagon and 30 for a hexagon.
        ASSERT_EQ(mesh.vertices.size(), 5 * tile->neighborTiles.size());
        // The height is in the planet's units, so 0.5 at a scale of 10 lifts the face by 5 in the
        // world, while the mesh bounds below still measure 0.5.
        EXPECT_NEAR(Length(tile->FaceCenter()), ground + 5, 1e-2);
        EXPECT_NEAR(mesh.bounds().size().y, 0.5f, 0.02f);
        tile->SetExtrusionHeight(0);
        EXPECT_NEAR(mesh.bounds().size().y, 0, 0.01f);
    }
}

TEST(Tile, KeepsItsMaterialForAnUnknownGroupAndPassesItToWhatStandsOnIt) {
    Sandbox game;
    const auto planet = Planet(1);
    Tile& tile = *planet->tiles[0];
    const auto flag = Object::Create("Flag").Add<MeshRenderer>();
    tile.placeObject(flag->object());
    tile.SetGroupID(1);
    // Only groups 0 to 2 have a material, so 3 must be refused and the tile must stay in group 1,
    // flag included.
    tile.SetGroupID(3);
    EXPECT_EQ(flag->sharedMaterial, planet->GroupMaterials_Hex[1]);
    EXPECT_EQ(tile.GetConnectedGroup().size(), 1u);
    // Tile 0 has left the common group, and the remaining 42 - 1 = 41 tiles are still connected
    // around it.
    EXPECT_EQ(planet->tiles[1]->GetConnectedGroup().size(), 41u);

    tile.SetHighlight(true);
    // The highlight must not tint the shared material, or the whole group would light up.
    EXPECT_EQ(planet->GroupMaterials_Hex[1]->color(), Color::White);
    tile.SetHighlight(false);
    EXPECT_EQ(tile.Get<MeshRenderer>()->sharedMaterial, planet->GroupMaterials_Hex[1]);
}

TEST(NavigationManager, FindsTheRoutesOfThePlainSearchTiesIncluded) {
    Sandbox game;
    const auto planet = Planet(2);
    planet->generateRandomRegions();
    // Costs from so small a range make many routes equally long, which puts the tie rules to the
    // test.
    for (const auto& tile : planet->tiles) tile->pathCost = Random::Range(1, 3);
    int found = 0, refused = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // In trials 0, 10, 20, 30, 40 and 50 the end is the start itself.
        Tile &start = *planet->tiles[trial], &end = *planet->tiles[trial % 10 ? Random::Range(0, 162) : trial];
        const bool reachable =
            start.navigable && end.navigable && std::ranges::count(planet->navManager->DFS(start), Ref(end));
        // The path goes in with a tile already in it, so findPath has to replace what it is given,
        // and empty it when it refuses.
        TilePath path{start};
        EXPECT_EQ(planet->navManager->findPath(start, end, path), reachable);
        EXPECT_EQ(path, reachable ? SlowRoute(*planet, start, end) : TilePath());
        ++(reachable ? found : refused);
    }
    EXPECT_GT(std::min(found, refused), 10);
}

TEST(NavigationDemo, WalksItsUnitToTheTileThatIsPressed) {
    Sandbox game;
    const auto camera = Object::Create("Camera").SetPosition({0, 0, -4}).Add<Camera>();
    const auto planet = Planet(2);
    const auto depth = [](const auto& tile) { return tile->center().z; };
    // The camera looks from z = -4, so the tile with the lowest z faces it and can be tapped, and
    // the unit starts on the opposite side.
    const Ref<Tile> near = std::ranges::min(planet->tiles, {}, depth), far = std::ranges::max(planet->tiles, {}, depth);
    const auto unit = Object::Create("Unit").SetPosition(far->center()).Add<MobileUnit>();
    unit->parentPlanet = planet;
    unit->currentTile = far;
    unit->moveSpeed = 10;
    unit->object().Add<NavigationDemo>()->Unit = unit;
    const auto tools = planet->object().Add<PlanetTools>();
    tools->ExtrudeHeight = 0.5f;
    game.Step();

    game.Tap(camera->WorldToScreenPoint(near->center()));
    EXPECT_TRUE(unit->moving);
    ASSERT_TRUE(game.RunUntil([&] { return !unit->moving; }));
    EXPECT_EQ(unit->currentTile, near);
    EXPECT_LT(Distance(unit->object().position(), near->FaceCenter()), 1e-3f);
    EXPECT_EQ(near->ExtrudedHeight, 0) << "the painting settings only hold values";

    const auto line = planet->navManager->pathRenderer = Object::Create("Route").Add<LineRenderer>();
    // The first call marks one end of the route and the second completes it. Between neighbours
    // the line is just the two centres.
    near->pathfindingDrawDemo();
    near->neighborTiles[0]->pathfindingDrawDemo();
    EXPECT_EQ(line->positions, (std::vector{near->center(), near->neighborTiles[0]->center()}));
}

TEST(CameraController, OrbitsByKeysZoomsWithinLimitsAndSwingsToAPoint) {
    Sandbox game;
    Object& rig = Object::Create("Camera").SetPosition({0, 0, -10});
    const auto camera = rig.Add<Camera>();
    const auto controller = rig.Add<CameraController>();
    controller->target = Object::Create("Planet");
    controller->transitionSpeed = 4;
    game.Send(KeyEvent{"Right"});
    game.Step(89);
    game.Send(KeyEvent{"Right", false});
    EXPECT_LT(Distance(rig.position(), {-10, 0, 0}), 0.01f);

    // Forty notches are meant to overshoot, so both values must stop exactly at their lower
    // limits.
    for (int notch = 0; notch < 40; ++notch) game.Send(ScrollEvent{1});
    EXPECT_EQ(camera->fieldOfView, 5);
    EXPECT_EQ(camera->orthographicSize, 1.5f);

    // The argument gives a direction only. The camera keeps its distance of 10 and ends at (0, 0,
    // 10).
    controller->moveToPointOnSphere({0, 0, 1});
    game.Run(2s);
    EXPECT_LT(Distance(rig.position(), {0, 0, 10}), 0.01f);

    controller->setTarget(Object::Create("Moon").SetPosition({10, 0, 10}));
    game.Run(1s);
    EXPECT_LT(Angle(rig.forward(), Axis::Right), 0.1f);
}

TEST(PlanetPointer, KeepsTheLookOfItsModeAndLetsGoOfWhatItSelected) {
    Sandbox game;
    const auto pointer = Instantiate(Template<Pointer>("Pointer", [](Object& root) {
        auto made = root.Add<Pointer>();
        made->ptrRenderer = (made->ptr = root.Child("Ptr"))->Add<WorldSprite>();
        made->selectorRenderer = (made->selector = root.Child("Selector"))->Add<WorldSprite>();
        made->defaultPointer = "kit/ring";
        made->busyPointer = "icons/clock";
        return made;
    }));
    pointer->setMode(PointerStatus::BUSY);
    // Placing the pointer with TILE must not replace the busy look, which belongs to the mode set
    // before.
    pointer->setPointer(PointerStatus::TILE, {1, 0, 0}, Axis::Right);
    game.Run(1s);
    EXPECT_EQ(pointer->ptrRenderer->sprite.name(), "icons/clock");
    EXPECT_LT(Angle(pointer->ptr->up(), Axis::Right), 0.1f);
    // The pointer has turned by 25 degrees about the surface normal during the second that passed.
    EXPECT_NEAR(Angle(pointer->ptr->forward(), Axis::Forward), 25, 0.1f);

    Object& tower = Object::Create("Tower");
    // Selecting hangs the selector under the tower, so the tower's child count shows whether it
    // was let go.
    pointer->setSelected(PointerStatus::TILE, {0, 1, 0}, tower);
    EXPECT_EQ(tower.childCount(), 1);
    pointer->Deselect();
    EXPECT_EQ(tower.childCount(), 0);
}
