// The audio managers' template as the game ships it.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_registry.h"
#include "game/game_registry.h"
#include "tests/game/audio/audio_fixture.h"

namespace carom {
namespace {

// Runs the audio manager tests' stage with the real asset root and the game's component types, so
// a prefab can be instantiated into the test scene. The constructor body runs after the members
// are built, which means assets receives the registry while it is still empty and the types are
// registered afterwards.
class AudioPrefabTest : public AudioManagersTest {
protected:
    AudioPrefabTest() {
        registerAudioComponents(registry);
        registerGameComponents(registry);
    }
    // Has to stay above assets: members are built in declaration order, and assets takes this
    // registry in its initializer.
    ComponentRegistry registry;
    Assets assets{Assets::defaultRoot(), registry};
};

TEST_F(AudioPrefabTest, LoadsCleanlyWithEveryListFilled) {
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // complaints themselves.
    EXPECT_EQ(assets.check("Prefabs/Audio"), std::vector<std::string>{});
    Entity* root = assets.instantiate(scene, "Prefabs/Audio");
    ASSERT_NE(root, nullptr);
    auto* sounds = root->getComponent<SoundManager>();
    auto* music = root->getComponent<MusicManager>();
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(music, nullptr);
    for (const auto* list : {&sounds->listMusicGamePlay, &sounds->listMusicMainMenu,
                             &sounds->listMusicSelectLevel, &sounds->listDialogWin, &sounds->listDialogLose,
                             &music->tickSound, &music->winSound, &music->loseSound, &music->clickSound})
        EXPECT_GE(list->size(), 2u);
    // One background tune is enough here, while the lists above need at least two entries each.
    EXPECT_FALSE(music->BGMusic.empty());
    for (const ClipRef* clip : {&sounds->die, &sounds->blood, &sounds->hitBody, &sounds->hitWall,
                                &sounds->hitMetal, &sounds->mainButton, &sounds->playButton,
                                &sounds->selectLevel, &sounds->nextPageLv, &sounds->playMove, &sounds->reGun})
        EXPECT_FALSE(clip->empty());
    // source() throws when a handle is unset or its entity has no AudioSource, so this proves that
    // every reference in the prefab leads to a usable source.
    for (const EntityHandle* h :
         {&sounds->audioSource, &sounds->backgroundSound, &sounds->nextPageLevelAudioSource,
          &sounds->drawAudioSource, &music->soundSource, &music->musicSource, &music->effectSource,
          &music->coinSource})
        EXPECT_NO_THROW(source(*h));
    // One music source for both managers, so only one tune plays at a time.
    EXPECT_EQ(sounds->backgroundSound, music->musicSource);
    EXPECT_TRUE(source(music->musicSource).loop());
    EXPECT_EQ(source(music->musicSource).mixerGroup(), "Music");
    EXPECT_EQ(source(sounds->audioSource).mixerGroup(), "Sound");
}

TEST_F(AudioPrefabTest, TheManagersOutliveTheScreenTheyWereBuiltUnderAndACopyRemovesItself) {
    Entity& screen = scene.createEntity("HomeScreen");
    Entity* audio = assets.instantiate(scene, "Prefabs/Audio", &screen);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->parent(), nullptr);
    // Kept as a handle because the copy is gone after the next tick: a handle then tests false,
    // where a pointer would dangle.
    const EntityHandle copy = assets.instantiate(scene, "Prefabs/Audio", &screen)->handle();
    ticks(1);
    scene.destroy(screen);
    ticks(1);
    EXPECT_FALSE(copy);
    ASSERT_NE(SoundManager::instance, nullptr);
    EXPECT_EQ(&SoundManager::instance->entity(), audio);
    ASSERT_NE(MusicManager::Instance(), nullptr);
    EXPECT_EQ(&MusicManager::Instance()->entity(), audio);
    EXPECT_TRUE(MusicManager::Instance()->IsMusicPlaying());
}

}  // namespace
}  // namespace carom
