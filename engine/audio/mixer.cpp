/*
 * Keeps the tree of volume groups and tells the attached voices when a volume changes. A group
 * names its parent by index into one vector, which holds up because groups are only appended, or
 * replaced all together by reset. Voices are kept as plain pointers, so each must detach before it
 * is destroyed.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/decibels.h"
#include "engine/audio/voice.h"

namespace carom {

Mixer& Mixer::shared() {
    // Never destroyed: voices of scenes that outlive other statics still detach from it at exit.
    static Mixer& mixer = *new Mixer();
    return mixer;
}

Mixer::Mixer() { reset(); }

int Mixer::find(const std::string& group) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == group) return static_cast<int>(i);
    return -1;
}

bool Mixer::setFloat(const std::string& parameter, float decibels) {
    for (Group& g : groups_)
        if (g.parameter == parameter) {
            g.decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
            refresh();
            return true;
        }
    return false;
}

bool Mixer::getFloat(const std::string& parameter, float& decibels) const {
    for (const Group& g : groups_)
        if (g.parameter == parameter) {
            decibels = g.decibels;
            return true;
        }
    return false;
}

bool Mixer::hasGroup(const std::string& group) const { return find(group) >= 0; }

std::vector<std::string> Mixer::groupNames() const {
    std::vector<std::string> names;
    for (const Group& g : groups_) names.push_back(g.name);
    return names;
}

float Mixer::gain(const std::string& group) const {
    // An unknown name gives -1, which is raised to 0: the "Master" group that reset puts first.
    int at = std::max(find(group), 0);
    float g = 1.0f;
    // Climbs to the root, whose parent is -1. A group at -6 dB under a master at -6 dB comes out
    // at about 0.25.
    for (; at >= 0; at = groups_[static_cast<std::size_t>(at)].parent)
        g *= decibelsToLinear(groups_[static_cast<std::size_t>(at)].decibels);
    return g;
}

bool Mixer::addGroup(const std::string& name, const std::string& parent, const std::string& parameter) {
    const int p = find(parent);
    if (p < 0 || hasGroup(name)) return false;
    for (const Group& g : groups_)
        if (g.parameter == parameter) return false;
    // The parent is already in the vector, so its index is lower than the new group's and the
    // climb in gain cannot go round in circles.
    groups_.push_back({name, p, parameter});
    return true;
}

void Mixer::reset() {
    groups_ = {{"Master", -1, "MasterVolume"}, {"Music", 0, "MusicVolume"}, {"Sound", 0, "SoundVolume"}};
    refresh();
}

void Mixer::attach(Voice& voice) { voices_.push_back(&voice); }

void Mixer::detach(Voice& voice) { std::erase(voices_, &voice); }

void Mixer::refresh() {
    for (Voice* v : voices_) v->applyGain();
}

}  // namespace carom
