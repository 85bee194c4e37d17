/*
 * Builds small scenes of towers and balls and checks ray casts, overlap queries, contact callbacks
 * and falling bodies against worked distances. Queries are asked straight after a change, while
 * triggers and collisions need the game to run first. A Witness on an object turns its callbacks
 * into one string, so a test can compare their order as well as their number.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "tests/support/Harness.h"

namespace {

/// A box that stands on the ground, as buildings do.
Ref<BoxCollider> Tower(Vec3 position, float height = 3.3f) {
    auto box = Object::Create("Tower").SetPosition(position).Add<BoxCollider>();
    // The centre is raised by half the height, so the base lies at the object's own y.
    box->SetBox({0, height / 2, 0}, {2, height, 2});
    return box;
}

Ref<SphereCollider> Ball(Vec3 position, std::string name = "Ball") {
    return Object::Create(std::move(name)).SetPosition(position).Add<SphereCollider>();
}

// Records contacts as marks: + for enter, a dot for stay, - for exit and ! for a collision.
struct Witness : Component {
    std::string seen;
    float impactSpeed = 0;
    bool collects = false;

    void OnTriggerEnter(Collider& other) override {
        seen += "+" + other.name();
        // Switches the collider off in the middle of the callback, while other contacts of the
        // same step may still be waiting.
        if (collects) Get<Collider>()->SetEnabled(false);
    }
    // Repeated stays fold into one dot, so the string does not depend on how many steps ran.
    void OnTriggerStay(Collider&) override { seen += seen.ends_with('.') ? "" : "."; }
    void OnTriggerExit(Collider& other) override { seen += "-" + other.name(); }
    void OnCollisionEnter(const Collision& collision) override {
        seen += "!" + collision.collider->name();
        impactSpeed = Length(collision.relativeVelocity);
    }
};

TEST(Physics, ARayAlongTheGroundLeavesItsOwnBoxAndMeetsTheNext) {
    Sandbox game;
    Tower({});
    const auto wall = Tower({0, 0, 5}), goal = Tower({0, 0, 300});
    // Turned by 45 degrees, the wall points a corner at the ray. Half its diagonal is √2, so the
    // hit comes at 5 - √2, about 3.586, just beyond the 3.5 limit tried below.
    wall->object().SetLayer(3).SetEulerAngles({0, 45, 0});

    const auto hit = Physics::Raycast({}, {0, 0, 7});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(2.f), 1e-4f);
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward, Physics::Unlimited, ~MaskOf(3)).value().collider, goal);
    EXPECT_EQ(Physics::Raycast({0, 0, 9}, Axis::Forward).value().normal, Axis::Back);
    EXPECT_FALSE(Physics::Raycast({}, Axis::Forward, 3.5f));
    EXPECT_FALSE(Physics::Raycast({0, -0.01f, 0}, Axis::Forward));
    EXPECT_FALSE(Physics::Raycast({}, {}));

    RaycastHit hits[2];
    // The ray crosses all three towers, but the array holds two, so the nearest two are kept,
    // nearest first.
    ASSERT_EQ(Physics::RaycastAll({{0, 0, 400}, Axis::Back}, hits), 2);
    EXPECT_EQ(hits[0].collider, goal);
    EXPECT_EQ(hits[1].collider, wall);
}

TEST(Physics, QueriesSeeEveryChangeAtOnce) {
    Sandbox game;
    Object& carrier = Object::Create("Carrier");
    const auto ball = Ball({});
    ball->object().SetParent(carrier);
    EXPECT_TRUE(Physics::CheckSphere({1, 0, 0}, 0.5f)) << "touching counts";
    EXPECT_FALSE(Physics::CheckSphere({1.01f, 0, 0}, 0.5f));

    // The scale of 4 makes the ball's radius 0.5 · 4 = 2, so it reaches exactly x = 42. With the
    // radius set to 0.25 it ends at 41.
    carrier.SetPosition({40, 0, 0}).SetLocalScale(4);
    EXPECT_FALSE(Physics::CheckSphere({}, 1));
    EXPECT_TRUE(Physics::CheckSphere({42, 0, 0}, 0));
    ball->SetRadius(0.25f);
    EXPECT_FALSE(Physics::CheckSphere({42, 0, 0}, 0));
    carrier.SetActive(false);
    EXPECT_FALSE(Physics::CheckSphere({40, 0, 0}, 1));
    carrier.SetPosition({-9, 0, 0}).SetActive(true);
    EXPECT_TRUE(Physics::CheckSphere({-9, 0, 0}, 1));
    Destroy(carrier);
    game.Step();
    EXPECT_FALSE(Physics::CheckSphere({-9, 0, 0}, 1));
}

TEST(Physics, AMeshIsHitOnItsTrianglesOnly) {
    Sandbox game;
    const auto mesh = Mesh::Create();
    mesh->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // The second triangle names a vertex that does not exist. It must not spoil the first.
    mesh->triangles = {0, 1, 2, 0, 1, 99};
    // Scaled, the slanted edge runs along x + z = 2: a ray at 0.9 + 0.9 hits and one at 1.1 + 1.1
    // misses.
    Object::Create("Tile").SetPosition({0, 1, 0}).SetLocalScale(2).Add<MeshCollider>()->SetMesh(mesh);

    const auto hit = Physics::Raycast({0.9f, 5, 0.9f}, Axis::Down);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4);
    EXPECT_EQ(hit->normal, Axis::Up);
    EXPECT_FALSE(Physics::Raycast({1.1f, 5, 1.1f}, Axis::Down));
    EXPECT_TRUE(Physics::CheckSphere({0.5f, 1.2f, 0.5f}, 0.21f));
    EXPECT_FALSE(Physics::CheckSphere({1.8f, 1, 1.8f}, 1));
}

TEST(Physics, TheGridFindsWhatAskingEveryColliderWould) {
    Sandbox game;
    RandomGenerator random(5);
    auto anywhere = [&] { return random.InsideUnitSphere() * Vec3(90, 3, 90); };
    std::vector<Ref<Collider>> all;
    for (int i = 0; i < 300; ++i) {
        all.push_back(i % 2 ? Ref<Collider>(Ball({})) : Ref<Collider>(Tower({})));
        all.back()->object().SetLocalScale(i % 50 ? 2.f : 15.f).SetEulerAngles(random.InsideUnitSphere() * 180.f);
    }
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        // The first round places every collider and later rounds move every seventh, so the grid
        // must follow moves while the rest stay put.
        for (size_t i = 0; i < all.size(); i += round ? 7 : 1) all[i]->object().SetPosition(anywhere());
        const Vec3 from = anywhere(), direction = Normalized(anywhere() - from);
        std::vector<Ref<Collider>> touched;
        int crossed = 0;
        for (const auto& collider : all) {
            if (FindContact(ColliderShape::Sphere(from, 5), collider->shape())) touched.push_back(collider);
            crossed += CastRay(collider->shape(), from, direction).has_value();
        }
        RaycastHit hits[64];
        ASSERT_EQ(Physics::RaycastAll({from, direction}, hits), crossed);
        // The lists are compared in order, so overlaps must come back in the order the colliders
        // were made.
        ASSERT_EQ(Physics::OverlapSphere(from, 5), touched);
        found += crossed + int(touched.size());
    }
    // Keeps the comparison from passing merely because hardly anything was ever hit.
    EXPECT_GT(found, 400);
}

TEST(Physics, ATriggerTellsBothSidesOfTheLayersItAsksFor) {
    Sandbox game;
    const auto zone = Tower({});
    const auto unit = Ball({5, 0, 0}, "Unit");
    Ball({}, "Rock");
    unit->object().SetLayer(2);
    zone->isTrigger = true;
    zone->contactMask = MaskOf(2);
    const auto zoneSaw = zone->object().Add<Witness>(), unitSaw = unit->object().Add<Witness>();

    // The zone's side is at x = 1 and the ball's radius is 0.5, so 1.4 overlaps and 1.6 is clear.
    for (float x : {5.f, 1.4f, 1.6f}) {
        unit->object().SetPosition({x, 0, 0});
        game.Run(0.1s);
    }
    EXPECT_EQ(zoneSaw->seen, "+Unit.-Unit");
    EXPECT_EQ(unitSaw->seen, "+Tower.-Tower");
}

TEST(Physics, APickupReachedByTwoAtOnceIsTakenByTheFirst) {
    Sandbox game;
    Ball({}, "A");
    Ball({}, "B");
    const auto coin = Ball({});
    coin->isTrigger = true;
    const auto witness = coin->object().Add<Witness>();
    witness->collects = true;
    game.Run(0.1s);
    // A's enter is still paired with an exit, and B never enters.
    EXPECT_EQ(witness->seen, "+A-A");
}

TEST(Physics, ABodyFallsLandsAndCanBeLifted) {
    Sandbox game;
    Tower({}, 1);
    Object& crate = Object::Create("Crate").SetPosition({0, 6.5f, 0});
    crate.Add<BoxCollider>();
    const auto body = crate.Add<Rigidbody>();
    const auto witness = crate.Add<Witness>();
    game.Run(3s);
    EXPECT_EQ(witness->seen, "!Tower");
    // The crate's underside falls from 6 to the tower's top at 1, hence a drop of 5.
    EXPECT_NEAR(witness->impactSpeed, std::sqrt(2 * 9.81f * 5), 0.3f);
    EXPECT_NEAR(crate.position().y, 1.5f, 0.001f);

    body->mass = 2;
    // The first part cancels gravity. The other 100 gives 100 / 2 · 0.02 = 1 of speed in a single
    // step.
    body->AddForce({0, 2 * 9.81f + 100, 0});
    Physics::Step(0.02f);
    EXPECT_NEAR(body->velocity.y, 1, 0.001f);
}

} // namespace
