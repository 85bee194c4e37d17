/*
 * Plays effects parsed from JSON, and line and trail renderers, inside a Sandbox game and compares
 * them with expected numbers. The fixture gives a test one game and one object to carry its
 * components. Tests advance the game with Run or Step, then read particle counts, samples or
 * submitted vertices, so what they read belongs to the last frame run.
 */
#include <gtest/gtest.h>

#include "engine/effects/ParticleEffect.h"
#include "engine/effects/Particles.h"
#include "engine/effects/Ribbon.h"
#include "tests/support/Harness.h"

namespace {

struct Effects : testing::Test {
    Sandbox game;
    ParticleEffect effect;
    // Members are built in the order they stand, so the game exists before this object is created.
    Object& object = Object::Create("Effect");

    Ref<Particles> Playing(std::string_view json) {
        effect = FromJson<ParticleEffect>(Json::Parse(json));
        const auto particles = object.Add<Particles>();
        particles->SetEffect(effect);
        particles->Play();
        return particles;
    }
    static std::vector<Vertex> VerticesOf(Renderer& renderer) {
        DrawList list({});
        renderer.Submit(list);
        return list.vertices();
    }
};

TEST_F(Effects, PlayUntilTheLastParticleIsGoneAndLeaveTheMatchesRandomAlone) {
    // This is a copy taken before playing. If the effect drew from the shared generator, the two
    // would differ at the end.
    RandomGenerator untouched = Random::Shared();
    const auto particles =
        Playing(R"({"emitters": [{"burst": 5, "life": 0.5}, {"burst": 2, "delay": 1, "life": 0.5}]})");
    EXPECT_EQ(particles->duration(), 1.5f);
    // The checks fall at 0.4, 0.8 and 1.2 s. The first burst lives until 0.5 and the second from 1
    // to 1.5, so at 0.8 nothing is alive but the effect still plays.
    for (int count : {5, 0, 2}) {
        game.Run(0.4s);
        EXPECT_EQ(particles->particleCount(), count);
        EXPECT_TRUE(particles->IsPlaying());
    }
    game.Run(0.4s);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(Effects, ALoopPausesWithTheGameStopsGentlyAndIsClearedWhenHidden) {
    // Ten births a second, each living one second, hold the count at 10.
    const auto particles = Playing(R"({"loop": true, "duration": 1, "emitters": [{"rate": 10, "life": 1}]})");
    game.Run(5.05s);
    EXPECT_EQ(particles->particleCount(), 10);
    Time::SetScale(0);
    particles->Stop();
    game.Run(2s);
    EXPECT_EQ(particles->particleCount(), 10);
    Time::SetScale(1);
    game.Run(1s);
    EXPECT_FALSE(particles->IsPlaying());

    particles->Play();
    game.Run(0.5s);
    object.SetActive(false);
    particles->Play();
    EXPECT_FALSE(particles->IsPlaying()) << "or a wait for its end would never end";
}

TEST_F(Effects, OneAtRestPlaysAgainWhenToldOrWhenShownAgain) {
    const auto particles = Playing(R"({"emitters": [{"burst": 3, "life": 0.5}]})");
    game.Run(2s);
    ASSERT_FALSE(particles->IsPlaying());
    particles->Play();
    game.Run(0.1s);
    EXPECT_EQ(particles->particleCount(), 3);

    game.Run(2s);
    particles->playOnEnable = true;
    object.SetActive(false);
    object.SetActive(true);
    game.Run(0.1s);
    EXPECT_EQ(particles->particleCount(), 3);
}

TEST_F(Effects, PiecesComeToRestOnTheFloorWhereTheyWereThrown) {
    object.SetPosition({7, 3, 0});
    const auto particles =
        Playing(R"({"emitters": [{"burst": 1, "life": 9, "speed": 4, "gravity": 10, "floor": 0.5}]})");
    float highest = 0;
    Vec3 last;
    // 300 frames are 5 s, within the life of 9. Moving the object after each step must not drag
    // the piece along.
    for (int frame = 0; frame < 300; ++frame) {
        game.Step();
        object.SetPosition({});
        particles->ForEachSample([&](const Particles::Sample& sample) { last = sample.position; });
        ASSERT_GE(last.y, 0.5f);
        highest = std::max(highest, last.y);
    }
    // The peak is 3 + 4² / (2 · 10) = 3.8.
    EXPECT_NEAR(highest, 3.8f, 0.01f);
    EXPECT_LT(Distance(last, Vec3(7, 0.5f, 0)), 0.001f);
}

TEST_F(Effects, AllOfTheGamesLoadAndOneShotsCleanUp) {
    std::vector<Ref<Particles>> oneShots;
    for (const std::string& name : ParticleEffect::List())
        if (!ParticleEffect::Load(name).loop) oneShots.push_back(PlayParticles(name, {}));
    ASSERT_FALSE(oneShots.empty());
    // A handle goes empty when its component is destroyed, so the wait ends once all of them are
    // empty.
    EXPECT_TRUE(game.RunUntil([&] { return std::ranges::count(oneShots, Ref<Particles>()) == std::ssize(oneShots); }));
    EXPECT_THROW(ParticleEffect::Load("stock#nonsense"), ContentError);
    EXPECT_THROW(Playing(R"({"emitters": [{"sprite": "nonsense"}]})"), JsonError);
    EXPECT_THROW(Playing(R"({"loop": true, "emitters": [{"burst": 1}]})"), JsonError);
}

TEST_F(Effects, ALinesTextureRepeatsByLengthAndFlowsTowardItsEnd) {
    const auto line = object.Add<LineRenderer>();
    // The doubled first point has no length and must add no vertices.
    line->positions = {{0, 0, 0}, {0, 0, 0}, {0, 0, 6}};
    line->width = 1;
    line->textureLength = 2;
    line->flowSpeed = 1;
    game.Run(0.5s);

    const auto vertices = VerticesOf(*line);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[3].position, Vec3(0.5f, 0, 6));
    // The flow has moved 1 · 0.5 = 0.5 units, a quarter of a texture. The start reads 0 - 0.25 and
    // the end 6 / 2 - 0.25 = 2.75.
    EXPECT_NEAR(vertices[0].uv.x, -0.25f, 0.001f);
    EXPECT_NEAR(vertices[3].uv.x, 2.75f, 0.001f);
}

TEST_F(Effects, ATrailReachesBackAsFarAsItsTimeAndThenFades) {
    const auto trail = object.Add<TrailRenderer>();
    trail->time = 0.5f;
    trail->width = 0.1f;
    // At 60 frames a second, 0.5 s spans 30 frames of one unit each.
    for (int frame = 0; frame < 60; ++frame) {
        object.Translate({1, 0, 0});
        game.Step();
    }
    EXPECT_NEAR(trail->bounds().size().x, 30, 0.2f);
    game.Run(0.6s);
    EXPECT_TRUE(VerticesOf(*trail).empty());
}

} // namespace
