/*
 * Builds the scene that the effect and explosives tests run in, and takes it down again. SetUp
 * resets the shared audio state, points the preferences and current assets at objects of the
 * fixture, and adds an Audio entity whose two watched sources answer heardSound and heardEffect.
 * The block and spawn helpers fill the scene, run steps it, and the queries then read it.
 */
#include "tests/game/objects/effect_scene.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/settings_matrix.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"
#include "game/save/prefs.h"
#include "tools/all_components.h"

namespace carom::test {
namespace {

// The length of the clip matters: heardSound looks at isPlaying, so a clip that ended before the
// question would be missed.
AudioClip quietClip(float seconds) {
    AudioClip clip;
    clip.name = "test";
    clip.samples.assign(static_cast<std::size_t>(seconds * kAudioRate), 0.1f);
    return clip;
}

AudioSource& addSource(Scene& scene, Entity& parent, const std::string& name) {
    AudioSource& s = scene.createEntity(name, &parent).addComponent<AudioSource>();
    s.setMixerGroup("Sound");
    return s;
}

// Counts e itself and its whole subtree. The total adds up in n over several calls, so the caller
// starts it at 0.
void countEntities(const Entity& e, const std::string& name, int& n) {
    if (e.name() == name) ++n;
    for (const Entity* c : e.children()) countEntities(*c, name, n);
}

}  // namespace

void EffectScene::SetUp() {
    AudioDevice::reopen(AudioDevice::Output::Loopback);
    Mixer::shared().reset();
    Prefs::use(store.get());
    ClipLibrary::shared().add(kHitWall, quietClip(2));
    registerAllComponents(registry);
    // The registry is filled before templates are built from it, and the collision matrix below
    // needs the settings of these assets.
    assets = std::make_unique<Assets>(Assets::defaultRoot(), registry);
    Assets::setCurrent(assets.get());
    scene.system<PhysicsWorld>().setCollisionMatrix(collisionMatrixFrom(assets->settings()));

    Entity& audio = scene.createEntity("Audio");
    auto& sound = audio.addComponent<SoundManager>();
    sound.hitWall = {kHitWall};
    soundShots = &addSource(scene, audio, "OneShots");
    sound.audioSource = soundShots->entity().handle();
    auto& music = audio.addComponent<MusicManager>();
    musicEffects = &addSource(scene, audio, "Effects");
    music.effectSource = musicEffects->entity().handle();
}

void EffectScene::TearDown() {
    // The current assets and preferences are globals that point at objects owned by this fixture,
    // so they are cleared before its members are destroyed.
    Assets::setCurrent(nullptr);
    Prefs::use(nullptr);
    Mixer::shared().reset();
}

Entity& EffectScene::block(const std::string& name, const std::string& tag, Vec2 at, Vec2 size,
                           float rotation) {
    Entity& e = scene.createEntity(name);
    e.setTag(tag);
    e.transform().setPosition(at);
    e.transform().setRotation(rotation);
    e.addComponent<BoxCollider>().setSize(size);
    return e;
}

Entity& EffectScene::trigger(const std::string& name, const std::string& tag, Vec2 at, Vec2 size) {
    Entity& e = block(name, tag, at, size);
    part<BoxCollider>(e).setTrigger(true);
    return e;
}

Entity& EffectScene::spawn(const std::string& path, Vec2 at, Entity* parent) {
    Entity* e = assets->instantiate(scene, path, parent);
    // A missing template stops the test with its path instead of a null dereference below.
    if (!e) throw std::runtime_error("no template " + path);
    e->transform().setPosition(at);
    return *e;
}

void EffectScene::run(int ticks) {
    for (int i = 0; i < ticks; ++i) scene.tick();
}

int EffectScene::ticksUntilGone(EntityHandle entity, int limit) {
    // Counts from 1: an entity gone after the first tick gives 1, so -1 can't be mistaken for a
    // count.
    for (int i = 1; i <= limit; ++i) {
        scene.tick();
        if (!entity) return i;
    }
    return -1;
}

// A source that plays now started since the last question: each answer stops it again.
bool EffectScene::heardSound() {
    bool heard = soundShots->isPlaying();
    soundShots->stop();
    return heard;
}

bool EffectScene::heardEffect() {
    bool heard = musicEffects->isPlaying();
    musicEffects->stop();
    return heard;
}

int EffectScene::countNamed(const std::string& name) const {
    int n = 0;
    for (const Entity* root : scene.roots()) countEntities(*root, name, n);
    return n;
}

}  // namespace carom::test
