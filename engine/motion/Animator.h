#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"

struct Animation;

/// A state machine whose states pose the named objects under it. States, times and events advance every frame; the
/// pose is only worked out for a frame that is drawn, so the game must not read it. Being disabled, as in a pool, puts
/// it back in its first state.
class Animator : public Component {
    struct Playback {
        size_t state = 0;
        float time = 0;
    };

    // What every frame reads comes first, and `speed` and `unscaledTime` just after, so that each of a crowd's
    // animators is one or two reads of memory.
    const Animation* animation_ = nullptr;
    Playback current_, fadingOut_;
    float fadeLeft_ = 0, fadeLength_ = 0;
    bool finished_ = false;
    bool bound_ = false;
    /// Counts entries, so that a step can tell when a handler has moved the machine on.
    unsigned entries_ = 0;

public:
    /// Poses for a state written in code, given the share of the state that has passed.
    using CodePose = std::function<void(float progress)>;

    float speed = 1;
    /// Keeps going while the game is paused.
    bool unscaledTime = false;

    /// Each is given the state's name. A state finishes once, when it reaches its end; a loop never does.
    Event<const std::string&> OnStateEnter, OnStateExit, OnStateFinished;
    /// Given the name of one of the state's timed events.
    Event<const std::string&> OnEvent;

    /// "unit" is `content/animations/unit.json`.
    void SetAnimation(const std::string& name);
    /// `animation` must outlive this animator.
    void SetAnimation(const Animation& animation);
    /// Looks for the parts again, taking where a new one stands as its rest pose. Only needed for parts that are added
    /// after the animator's start step.
    void Rebind();
    /// Runs `pose` after the tracks whenever the state is drawn.
    void SetCodePose(std::string_view state, CodePose pose);

    /// Calls `handler` at the timed event of this name, for as long as `owner` lives.
    void On(std::string name, const Owner& owner, Action handler);

    /// Enters a state at once, `progress` of the way through, and forgets the triggers that are waiting. An unknown
    /// state is logged and ignored.
    void Play(std::string_view state, float progress = 0) { CrossFade(state, 0, progress); }
    void CrossFade(std::string_view state, float seconds, float progress = 0);

    /// Waits until a transition takes it. A trigger that no transition names leads from anywhere to the state of its
    /// name.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, float(value)); }
    void SetFloat(std::string_view parameter, float value);
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    float GetFloat(std::string_view parameter) const;

    /// Empty without an animation.
    std::string_view state() const;
    /// From 0 to 1 through the state, or through its present loop.
    float progress() const;

    /// Takes a transition if one is due, then moves on by `seconds`.
    void Advance(float seconds);
    /// Puts the parts where the present moment has them.
    void Pose();

    // The engine's steps: the first every frame, the second before drawing.
    static void AdvanceAll();
    static void PoseAll();

protected:
    void OnStart() override { Rebind(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BoundPart {
        Ref<Object> object;
        Vec3 position{0}, scale{1};
        Quat rotation{1, 0, 0, 0};
    };

    std::optional<size_t> Find(std::string_view state) const;
    void Enter(size_t state, float fade, float progress = 0);
    void Restart();
    void TakeTransition();
    /// Raises the events from `from` up to `to`; false if a handler changed the state.
    bool RaiseEvents(float from, float to);

    ActiveList<Animator>::Entry entry_;
    std::vector<std::string> triggers_;
    std::vector<BoundPart> parts_;
    std::map<size_t, CodePose> codePoses_;
    std::map<std::string, float, std::less<>> parameters_;
};

/// Adds an animator that plays `content/animations/<name>.json` on the object's parts.
Ref<Animator> AddAnimator(Object& object, const std::string& name);
