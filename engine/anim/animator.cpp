/*
 * Turns named states into a pose, tick by tick. Starting a state resolves its track paths to
 * entities once and keeps them as bindings; each update then advances the time, may switch state,
 * and samples the bound tracks into local transforms. The current state and the bound tracks are
 * raw pointers into the list of states, so replacing that list has to drop both.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/anim/anim_states_json.h"
#include "engine/assets/json_text.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace carom {

void Animator::setStates(const nlohmann::json& states) { setStates(parseAnimStates(states)); }

void Animator::setStates(std::vector<AnimState> states) {
    states_ = std::move(states);
    // Bool parameters are kept, so transitions of the new states see values set earlier.
    current_ = nullptr;
    bindings_.clear();
    time_ = 0;
}

const AnimState* Animator::findState(const std::string& name) const {
    for (const AnimState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::play(const std::string& state) {
    if (const AnimState* s = findState(state)) {
        enter(*s);
        return;
    }
    Log::error("Animator on " + quote(entity().name()) + ": no state named " + quote(state));
}

const std::string& Animator::currentState() const {
    static const std::string kNone;
    return current_ ? current_->name : kNone;
}

bool Animator::getBool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
}

void Animator::enter(const AnimState& state) {
    current_ = &state;
    time_ = 0;
    bindings_.clear();
    for (const AnimTrack& track : state.clip.tracks) {
        Entity* target = findTarget(track.path);
        if (target) {
            bindings_.push_back({target->handle(), &track});
        } else if (reportedPaths_.insert(track.path).second) {
            // The insert succeeds just once per path, so re-entering a state does not log the same
            // path again.
            Log::error("Animator on " + quote(entity().name()) + ": no child " + quote(track.path) +
                       " for state " + quote(state.name) + "; its track is skipped");
        }
    }
}

Entity* Animator::findTarget(const std::string& path) const {
    Entity* at = &entity();
    if (path.empty() || path == ".") return at;
    // "Body/ArmR" finds Body under the animator's entity, then ArmR under Body; a missing name
    // ends the walk with nullptr.
    std::stringstream parts(path);
    std::string name;
    while (at && std::getline(parts, name, '/')) at = at->findChild(name);
    return at;
}

void Animator::onStart() {
    if (!current_ && !defaultState.empty()) play(defaultState);
}

void Animator::onUpdate() {
    if (!current_) return;
    time_ += scene().time().deltaTime() * speed;
    // Comes before the pose is written, so a newly entered state shows its first frame in this
    // same tick.
    takeTransition();
    writePose();
}

void Animator::takeTransition() {
    for (const AnimTransition& t : current_->transitions) {
        // Without the second test, a condition that stays true would restart its own state every
        // tick and hold it at time 0.
        if (getBool(t.when) != t.is || t.to == current_->name) continue;
        play(t.to);
        // At most one transition is taken per tick, since play may have changed current_ under
        // this loop.
        return;
    }
}

float Animator::clipTime() const {
    const float length = current_->clip.length;
    // Also keeps a zero length away from fmod, which would return NaN.
    if (length <= 0) return 0;
    if (!current_->loop) return std::clamp(time_, 0.0f, length);
    float t = std::fmod(time_, length);
    // A negative speed takes time_ below 0 and fmod keeps the sign: -0.25 in a clip of length 1
    // becomes 0.75.
    return t < 0 ? t + length : t;
}

void Animator::writePose() const {
    const float t = clipTime();
    for (const Binding& b : bindings_) {
        Entity* e = b.target.get();
        if (!e) continue;  // the child was removed since the state started
        Transform& tr = e->transform();
        const Vec3 v = b.track->sample(t);
        switch (b.track->property) {
            case AnimProperty::Position:
                tr.setLocalPosition({v.x, v.y, b.track->hasZ ? v.z : tr.localPosition().z});
                break;
            case AnimProperty::Rotation:
                tr.setLocalRotation(v.x);
                break;
            case AnimProperty::Scale:
                tr.setLocalScale({v.x, v.y, b.track->hasZ ? v.z : tr.localScale().z});
                break;
        }
    }
}

}  // namespace carom
