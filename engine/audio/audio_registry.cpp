/*
 * Tells the component registry how to fill an AudioSource from named fields. Each field is paired
 * with a setter, and values that the source would clamp or refuse are turned into a FieldError
 * here.
 */
#include "engine/audio/audio_registry.h"

#include <sstream>

#include "engine/assets/json_text.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace carom {

namespace {

// A refused group leaves the source unchanged; the error lists the groups that exist.
void setGroup(AudioSource& source, const std::string& group) {
    if (source.setMixerGroup(group)) return;
    std::string names;
    for (const std::string& n : Mixer::shared().groupNames()) names += (names.empty() ? "" : ", ") + n;
    throw FieldError("unknown mixer group " + quote(group) + " (expected " + names + ")");
}

// Both ends are allowed. NaN fails both comparisons, so it is rejected too.
void checkRange(float value, float min, float max) {
    if (value >= min && value <= max) return;
    std::ostringstream text;
    text << value << " is out of range (" << min << " to " << max << ")";
    throw FieldError(text.str());
}

}  // namespace

void registerAudioComponents(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource")
        .property<ClipRef>("clip", [](AudioSource& s, const ClipRef& c) { s.setClip(c); })
        .property<float>("volume",
                         [](AudioSource& s, const float& v) {
                             // setVolume alone would quietly turn 1.5 into 1.
                             checkRange(v, 0, 1);
                             s.setVolume(v);
                         })
        .property<float>("pitch",
                         [](AudioSource& s, const float& p) {
                             // setPitch only stops values below 0, so the upper limit of 10 holds
                             // for registry fields and not for direct calls.
                             checkRange(p, 0, 10);
                             s.setPitch(p);
                         })
        .property<bool>("loop", [](AudioSource& s, const bool& l) { s.setLoop(l); })
        .property<bool>("playOnStart", [](AudioSource& s, const bool& p) { s.setPlayOnStart(p); })
        .property<std::string>("mixerGroup", setGroup);
}

}  // namespace carom
