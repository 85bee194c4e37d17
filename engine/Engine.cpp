#include "engine/Engine.h"

#include <malloc.h>

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Http.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace {
bool running = false;

/// Left alone, glibc learns from the first large block that is freed to keep such blocks for later. A software renderer
/// makes many of them for its pictures, and they would stay resident for good.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}
} // namespace

Engine::Engine(EngineSetup setup) {
    if (running) throw std::logic_error("an engine is already running");
    // Before anything is read, so that what is read is not being written by another program.
    if (!setup.dataFolder.empty()) claim_ = std::make_unique<DataFolder::Claim>(setup.dataFolder);
    running = true;
    RunSlot::ClearAll();
    ReturnLargeBlocksToTheSystem();

    WallClock::Use(setup.clock);
    Application::Begin(setup.device, setup.development, setup.language);
    Screen::Resize(setup.screenSize.x, setup.screenSize.y);
    DataFolder::Open(setup.dataFolder);
    Preferences::Load();
    Http::Use(setup.http);
    Audio::Begin(setup.audio);

    const int64_t seed = setup.randomSeed ? setup.randomSeed : DateTime::UtcNow().ticks();
    Random::Shared().Seed(seed);
    Random::Decoration().Seed(~seed);

    Ui::Install();

    const bool hasScenes = !setup.scenes.empty();
    Scenes::SetList(std::move(setup.scenes));
    if (hasScenes) Scenes::Load(0);
    if (setup.onLaunch) Guarded({}, setup.onLaunch);
}

Engine::~Engine() {
    Application::AnnounceQuit();
    Http::Finish();
    World::Current().Clear(true);
    Preferences::Save();

    RunSlot::ClearAll();
    MainThread::DropPosted();
    running = false;
}

void Engine::Frame(double seconds, bool draw) {
    World& world = World::Current();
    Time::Advance(seconds);
    Scenes::LoadRequested();

    Input::BeginFrame();
    Ui::RouteInput();

    MainThread::RunPosted();
    Http::Poll();
    Timer::RunDue();

    world.RunStartSteps();

    while (Time::TakeFixedStep()) {
        world.RunFixedSteps();
        Physics::Step(Time::FixedDelta);
    }

    world.RunUpdateSteps();

    Routines::ResumeDue();
    Tweens::Advance();
    Animator::AdvanceAll();
    Particles::AdvanceAll();

    Pool::ReturnDue();

    if (draw) Animator::PoseAll();
    world.RunLateSteps();
    Ui::LayOut();

    if (draw) Graphics::Draw();
    Routines::ResumeAtEndOfFrame();
    Audio::Advance();
    world.DestroyDoomed();
    Routines::Sweep();
    Application::OnFrameEnding()();
    Preferences::Save();
}
