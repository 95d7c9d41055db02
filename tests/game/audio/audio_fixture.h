/*
 * Gives the audio manager tests a common stage: a loopback device, stored preferences that start
 * empty, and managers wired up by hand instead of from a prefab. SetUp points Prefs at the test's
 * own store and fills the shared clip library; the two make functions then build a manager entity
 * with child sources and hand it their handles. They run no tick themselves, so a test can still
 * change settings or lists before the manager's first frame.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/store/store.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"
#include "game/save/prefs.h"
#include "tests/engine/audio/loopback_fixture.h"

namespace carom {

// The audio managers built in code on the loopback device, over a fresh in-memory store, with
// clips of plain tones: three one-clip music lists, two dialogue clips and a few effects.
class AudioManagersTest : public LoopbackTest {
protected:
    // The base class goes first here and last in TearDown, so the store is hooked up and released
    // while the loopback set-up is in place.
    void SetUp() override {
        LoopbackTest::SetUp();
        Prefs::use(store.get());
        for (const char* music : {"Test/menu", "Test/play", "Test/select"})
            ClipLibrary::shared().add(music, constantClip(0.2f, 5.0f));
        for (const char* effect : {"Test/win", "Test/lose", "Test/shot", "Test/click", "Test/tick"})
            ClipLibrary::shared().add(effect, constantClip(0.1f, 1.0f));
    }
    void TearDown() override {
        // Unhooked before the fixture, and the store with it, is destroyed; otherwise Prefs would
        // be left pointing at a dead store.
        Prefs::use(nullptr);
        LoopbackTest::TearDown();
    }

    AudioSource& addSource(Entity& parent, const std::string& name, const std::string& group) {
        AudioSource& s = scene.createEntity(name, &parent).addComponent<AudioSource>();
        s.setMixerGroup(group);
        return s;
    }

    // An entity with a SoundManager and its four sources, under `parent` if given.
    SoundManager& makeSoundManager(Entity* parent = nullptr) {
        Entity& root = scene.createEntity("SoundManager", parent);
        SoundManager& m = root.addComponent<SoundManager>();
        m.listMusicMainMenu = {{"Test/menu"}};
        m.listMusicGamePlay = {{"Test/play"}};
        m.listMusicSelectLevel = {{"Test/select"}};
        m.listDialogWin = {{"Test/win"}};
        m.listDialogLose = {{"Test/lose"}};
        // The child's name matters: the next line looks the source up again as "Music".
        addSource(root, "Music", "Music").setLoop(true);
        m.backgroundSound = root.findChild("Music")->handle();
        m.audioSource = addSource(root, "OneShots", "Sound").entity().handle();
        AudioSource& next = addSource(root, "NextPage", "Sound");
        next.setClip({"Test/click"});
        m.nextPageLevelAudioSource = next.entity().handle();
        AudioSource& draw = addSource(root, "Draw", "Sound");
        draw.setClip({"Test/tick"});
        m.drawAudioSource = draw.entity().handle();
        return m;
    }

    // An entity with a MusicManager and its four sources; its first BGMusic clip is "Test/menu".
    MusicManager& makeMusicManager(Entity* parent = nullptr) {
        Entity& root = scene.createEntity("MusicManager", parent);
        MusicManager& m = root.addComponent<MusicManager>();
        m.musicSource = addSource(root, "Music", "Music").entity().handle();
        m.soundSource = addSource(root, "Sound", "Sound").entity().handle();
        m.effectSource = addSource(root, "Effect", "Sound").entity().handle();
        m.coinSource = addSource(root, "Coin", "Sound").entity().handle();
        m.BGMusic = {{"Test/menu"}};
        m.clickSound = {{"Test/click"}};
        m.winSound = {{"Test/win"}};
        m.loseSound = {{"Test/lose"}};
        m.tickSound = {{"Test/tick"}};
        return m;
    }

    // Throws for a dead handle or an entity without a source, so a wiring mistake fails the test
    // with a message instead of dereferencing null.
    static AudioSource& source(const EntityHandle& handle) {
        AudioSource* s = handle ? handle->getComponent<AudioSource>() : nullptr;
        if (!s) throw std::logic_error("no audio source");
        return *s;
    }

    // GoogleTest builds a new fixture object for each test, so nothing stored by one test reaches
    // the next.
    std::unique_ptr<Store> store = Store::openInMemory();
};

}  // namespace carom
