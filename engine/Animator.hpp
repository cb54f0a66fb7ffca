#pragma once
// An animator: parameters (int, bool, float, trigger), the state being played and
// its time. A controller, when set, gives the states' lengths and the transitions
// that parameters cause; without one, states change only by Play().
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationClip.hpp"
#include "engine/Component.hpp"

namespace engine {

struct AnimatorCondition {
    enum class Op { If, IfNot, Equals, NotEquals, Greater, Less };
    std::string parameter;
    Op op = Op::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Taken only once the source state has played this fraction (0: at once).
    float exitTime = 0;
    bool hasExitTime = false;
};

struct AnimatorState {
    std::string name;
    float length = 1;   // seconds at speed 1
    bool loop = true;
    float speed = 1;
};

struct AnimatorController {
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    const AnimatorState* Find(const std::string& name) const;
};

class Animator : public Component {
public:
    Animator();

    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    // Keyframe tracks by state: when set, the current state's clip poses the parts
    // below this object, and this object itself (the empty path), after every update
    // (parts without a track return to rest).
    std::shared_ptr<const AnimationClipSet> clips;
    ClipPose& clipPose() { return clipPose_; }

    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    // Starts a state from the given normalised time.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const { return state_; }
    // Fraction of the current state played (above 1 once a state without loop ended).
    float normalizedTime() const;
    float stateTime() const { return stateTime_; }
    // Every state entered since the animator started, oldest first.
    const std::vector<std::string>& playedStates() const { return played_; }
    void ClearPlayedStates() { played_.clear(); }

    void Awake() override;

protected:
    void InternalUpdate(double dt) override;

private:
    bool Holds(const AnimatorCondition& c) const;
    void Transition();
    void Enter(const std::string& state, float normalizedTime);
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::string state_;
    float stateTime_ = 0;
    std::vector<std::string> played_;
    ClipPose clipPose_;
};

}  // namespace engine
