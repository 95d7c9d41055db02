/*
 * Turns a JSON list of animation states into AnimState values, checking everything on the way down
 * from state to clip, track and key. Each level passes along a `where` path that grows with keys
 * and indexes, so an error names the exact spot. The first fault throws FieldError and no partial
 * list is returned. Links between states are checked last, once all names are known.
 */
#include "engine/anim/anim_states_json.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/assets/field_error.h"
#include "engine/assets/json_text.h"

namespace carom {
namespace {

using nlohmann::json;

// Never returns, which lets property() end in a call to it without a return value.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw FieldError(where.empty() ? what : where + ": " + what);
}

// Invalid UTF-8 is replaced so that dump() does not throw while an error is being reported. Long
// values are cut to 37 characters plus "...", 40 in all, before escaping.
std::string shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 40) text.replace(37, std::string::npos, "...");
    return escaped(text);
}

// Builds paths such as "clip.tracks"; with item() this gives "clip.tracks[0]".
std::string at(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string item(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

void requireObject(const json& value, const std::string& where) {
    if (!value.is_object()) fail(where, "expected an object, found " + shown(value));
}

void requireArray(const json& value, const std::string& where) {
    if (!value.is_array()) fail(where, "expected a list, found " + shown(value));
}

// Unknown keys are misspellings: refuse them rather than ignore them.
void onlyKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    for (const auto& [key, value] : object.items())
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
            fail(where, "unknown key " + quote(key));
}

// The reference points into `object`, so it must not outlive it.
const json& required(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) fail(where, std::string("missing \"") + key + "\"");
    return *it;
}

float number(const json& value, const std::string& where) {
    if (!value.is_number()) fail(where, "expected a number, found " + shown(value));
    float f = value.get<float>();
    // 1e39 fits a double but exceeds a float's range of about 3.4e38, so it turns infinite and is
    // refused here.
    if (!std::isfinite(f)) fail(where, "the number " + shown(value) + " is out of range");
    return f;
}

// Only a missing key gives the fallback; a present null or number is an error.
bool flag(const json& object, const char* key, bool fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) fail(at(where, key), "expected true or false, found " + shown(*it));
    return it->get<bool>();
}

std::string text(const json& object, const char* key, const std::string& where) {
    const json& value = required(object, key, where);
    if (!value.is_string() || value.get<std::string>().empty())
        fail(at(where, key), "expected a non-empty text, found " + shown(value));
    return value.get<std::string>();
}

AnimProperty property(const json& track, const std::string& where) {
    std::string name = text(track, "property", where);
    if (name == "position") return AnimProperty::Position;
    if (name == "rotation") return AnimProperty::Rotation;
    if (name == "scale") return AnimProperty::Scale;
    fail(at(where, "property"), quote(name) + " is not one of \"position\", \"rotation\", \"scale\"");
}

// [time, degrees] for a rotation; [time, x, y] or [time, x, y, z] for a position or a scale.
AnimKey key(const json& value, AnimProperty prop, std::size_t width, const std::string& where) {
    const bool rotation = prop == AnimProperty::Rotation;
    const char* form = rotation ? "[time, degrees]" : "[time, x, y] or [time, x, y, z]";
    // A rotation key has exactly 2 entries; a position or scale key has 3 or 4.
    if (!value.is_array() || (rotation ? value.size() != 2 : value.size() < 3 || value.size() > 4))
        fail(where, std::string("expected ") + form + ", found " + shown(value));
    // A width of 0 marks the first key, which sets the length for the rest: after [0, 1, 2], the
    // key [1, 1, 2, 0] is refused.
    if (width != 0 && value.size() != width) fail(where, "every key of a track must have the same length");
    AnimKey k;
    k.time = number(value[0], where);
    // A rotation keeps its degrees in x and leaves y and z at their defaults.
    k.value.x = number(value[1], where);
    if (!rotation) k.value.y = number(value[2], where);
    if (value.size() == 4) k.value.z = number(value[3], where);
    return k;
}

AnimTrack track(const json& value, const std::string& where) {
    requireObject(value, where);
    onlyKeys(value, {"path", "property", "keys"}, where);
    AnimTrack t;
    const json& path = required(value, "path", where);
    // Not read through text(), because an empty path is accepted.
    if (!path.is_string()) fail(at(where, "path"), "expected a path of child names, found " + shown(path));
    t.path = path.get<std::string>();
    t.property = property(value, where);
    const json& keys = required(value, "keys", where);
    requireArray(keys, at(where, "keys"));
    if (keys.empty()) fail(at(where, "keys"), "a track needs at least one key");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // keys[0] passed its own check in the first round, so its size is a valid width for the
        // others.
        AnimKey k = key(keys[i], t.property, i == 0 ? 0 : keys[0].size(), item(at(where, "keys"), i));
        // Equal times are allowed; only a step back is refused. clip() relies on this order.
        if (!t.keys.empty() && k.time < t.keys.back().time)
            fail(item(at(where, "keys"), i), "key times must not decrease");
        t.keys.push_back(k);
    }
    // All keys have the same length by now, so the first speaks for the whole track.
    t.hasZ = keys[0].size() == 4;
    return t;
}

AnimClip clip(const json& value, const std::string& where) {
    requireObject(value, where);
    onlyKeys(value, {"length", "tracks"}, where);
    AnimClip c;
    const json& tracks = required(value, "tracks", where);
    requireArray(tracks, at(where, "tracks"));
    for (std::size_t i = 0; i < tracks.size(); ++i)
        c.tracks.push_back(track(tracks[i], item(at(where, "tracks"), i)));
    // Without a "length" the clip ends at its latest key: tracks ending at 0.5 and 1.2 give 1.2,
    // and no tracks give 0.
    float lastKey = 0;
    for (const AnimTrack& t : c.tracks) lastKey = std::max(lastKey, t.keys.back().time);
    auto length = value.find("length");
    c.length = length == value.end() ? lastKey : number(*length, at(where, "length"));
    if (c.length < 0) fail(at(where, "length"), "a clip cannot be shorter than 0 s");
    // Times are in order and no track is empty, so checking the first and last key covers those
    // between. A given length of 1 with a key at 1.2 fails here.
    for (const AnimTrack& t : c.tracks)
        if (t.keys.front().time < 0 || t.keys.back().time > c.length)
            fail(where, "the keys of track " + quote(t.path) + " fall outside the clip's length");
    return c;
}

AnimTransition transition(const json& value, const std::string& where) {
    requireObject(value, where);
    onlyKeys(value, {"when", "is", "to"}, where);
    // "is" may be left out and then means true.
    return {text(value, "when", where), flag(value, "is", true, where), text(value, "to", where)};
}

AnimState state(const json& value, const std::string& where) {
    requireObject(value, where);
    onlyKeys(value, {"name", "loop", "clip", "transitions"}, where);
    AnimState s;
    s.name = text(value, "name", where);
    // Errors from here on carry the state's name as well as its index.
    const std::string named = where + " " + quote(s.name);
    s.loop = flag(value, "loop", false, named);
    s.clip = clip(required(value, "clip", named), at(named, "clip"));
    if (!value.contains("transitions")) return s;
    const json& transitions = value.at("transitions");
    requireArray(transitions, at(named, "transitions"));
    for (std::size_t i = 0; i < transitions.size(); ++i)
        s.transitions.push_back(transition(transitions[i], item(at(named, "transitions"), i)));
    return s;
}

}  // namespace

// An empty list is valid and gives no states.
std::vector<AnimState> parseAnimStates(const nlohmann::json& states) {
    requireArray(states, "");
    std::vector<AnimState> out;
    std::set<std::string> names;
    for (std::size_t i = 0; i < states.size(); ++i) {
        out.push_back(state(states[i], item("", i)));
        // The insert fails on a repeated name, so the error carries the index of the later state.
        if (!names.insert(out.back().name).second)
            fail(item("", i), "a second state named " + quote(out.back().name));
    }
    // Runs after all states are read, so a transition may lead to a later state or back to its
    // own.
    for (const AnimState& s : out)
        for (const AnimTransition& t : s.transitions)
            if (!names.count(t.to))
                fail("state " + quote(s.name), "a transition goes to " + quote(t.to) + ", which is no state");
    return out;
}

}  // namespace carom
