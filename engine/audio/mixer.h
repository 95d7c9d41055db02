#pragma once

#include <string>
#include <vector>

namespace carom {

class Voice;

// The process-wide mixer: a tree of groups, each with a volume in decibels exposed under a
// parameter name. Every source is routed through one group; what it plays is scaled by the gains
// of that group and of every group above it. Built in: "Master" ("MasterVolume") with "Music"
// ("MusicVolume") and "Sound" ("SoundVolume") under it. Main thread only.
class Mixer {
  public:
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    static Mixer& shared();

    // Sets an exposed parameter, clamped to [-80, 20] dB, and applies it at once to everything
    // playing. False (and nothing changes) for an unknown parameter.
    bool setFloat(const std::string& parameter, float decibels);
    // False for an unknown parameter.
    bool getFloat(const std::string& parameter, float& decibels) const;

    bool hasGroup(const std::string& group) const;
    std::vector<std::string> groupNames() const;
    // The linear gain of a group: its own times its parents'. An unknown group counts as "Master".
    float gain(const std::string& group) const;
    // Adds a group under `parent` (an existing group) exposing `parameter`; false if the name or the
    // parameter is taken or the parent is unknown.
    bool addGroup(const std::string& name, const std::string& parent, const std::string& parameter);
    // Back to the built-in groups, all at 0 dB (added groups are dropped; their sources then
    // count as "Master").
    void reset();

    // Voices register while they live, so a volume change reaches what is playing.
    void attach(Voice& voice);
    void detach(Voice& voice);

  private:
    Mixer();
    struct Group {
        std::string name;
        int parent;
        std::string parameter;
        float decibels = 0;
    };
    int find(const std::string& group) const;
    void refresh();

    std::vector<Group> groups_;
    std::vector<Voice*> voices_;
};

}  // namespace carom
