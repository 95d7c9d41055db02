#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/refs.h"
#include "engine/core/component.h"

namespace carom {

class AudioSystem;
class Voice;

// Plays clips for its entity: one main sound (play, with a clip, volume, pitch and loop that
// can change while it plays) plus any number of overlapping one-shots (playOneShot), all routed
// through one mixer group. Only an active and enabled source plays; deactivating its entity or
// disabling it stops everything. Pausing the application pauses nothing: the game decides.
//
// A main sound whose clip is still being made on a worker (a tune, when the library makes tunes
// in the background) waits: the source counts as playing and starts it from its beginning at
// the first tick after it is made. While the device captures, play waits for the clip instead,
// so the capture is the same on every run.
class AudioSource : public Component {
  public:
    // One-shots that can sound at once on one source; a further one cuts the oldest.
    static constexpr std::size_t kMaxOneShots = 8;

    AudioSource();
    ~AudioSource() override;

    const ClipRef& clip() const { return clip_; }
    // A different clip stops the main sound; an empty reference leaves the source without a clip.
    void setClip(ClipRef clip);
    float volume() const { return volume_; }
    // Clamped to [0, 1]; applies at once to the main sound and the one-shots, so a fade is a
    // volume stepped each tick.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    // Speed and pitch factor (1 = as recorded, no lower than 0); applies at once to every sound of
    // the source, one-shots included.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    // Applies to the main sound, also while it plays.
    void setLoop(bool loop);
    bool playOnStart() const { return playOnStart_; }
    // Whether the main sound starts on the source's first frame.
    void setPlayOnStart(bool play) { playOnStart_ = play; }
    const std::string& mixerGroup() const { return group_; }
    // Routes the source through a group of the mixer ("Master", "Music", "Sound"); false, and no
    // change, for a group the mixer does not have.
    bool setMixerGroup(const std::string& group);

    // Starts the clip from its beginning, cutting the main sound (one-shots go on). Without a
    // playable clip, or while the source is not active and enabled, nothing plays.
    void play();
    // Whether the main sound waits for its clip to be made (see above).
    bool waiting() const { return waitingIn_ != nullptr; }
    // The audio system, each tick: starts the main sound if its clip is made now, and says whether
    // the source has stopped waiting.
    bool startIfMade();
    // Plays `clip` once beside everything else, at volume x volumeScale; the clip of the source
    // is not changed.
    void playOneShot(const ClipRef& clip, float volumeScale = 1.0f);
    // Stops the main sound and the one-shots.
    void stop();
    // Holds every sound where it is; resume carries on from there. Neither starts anything.
    void pause();
    void resume();
    // Whether any sound of the source is playing (a paused one is not; a waiting one is).
    bool isPlaying() const;
    // Seconds into the main sound's clip; 0 when it is stopped.
    float time() const;

    // First frame: makes sure the scene mixes sound each tick, then plays if playOnStart.
    void onStart() override;
    // Disabled or deactivated: everything stops.
    void onDisable() override;

  private:
    Voice& freeOneShot();
    void stopWaiting();

    ClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnStart_ = false;
    std::string group_ = "Master";
    std::unique_ptr<Voice> main_;
    std::vector<std::unique_ptr<Voice>> oneShots_;
    // The system the source waits in for its clip, or nullptr.
    AudioSystem* waitingIn_ = nullptr;
    // Paused while waiting: the sound starts paused.
    bool heldWhileWaiting_ = false;
};

}  // namespace carom
