/*
 * Drives a scene tick by tick and checks which hooks run, in which order and when removal takes
 * effect. Small components and systems write to journals, counters or flags that belong to the
 * test, so the results can be read after the entities are gone. A tick goes through input, starts,
 * updates, routines and physics, and then removes the entities marked by destroy. The tests also
 * cover handles, time scaling, lookup by path and systems created in the middle of a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

// Records every hook it gets into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void onCreated() override { note("created"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onRemoved() override { note("removed"); }

    void note(const std::string& what) { journal_.push_back(id_ + ":" + what); }

private:
    std::vector<std::string>& journal_;
    std::string id_;
};

// A step system that logs when its phase runs.
template <TickPhase P>
class PhaseMarker : public SceneSystem {
public:
    // The phase is part of the type, so a scene can hold a separate marker for each phase.
    static constexpr TickPhase kPhase = P;
    explicit PhaseMarker(Scene&) {}
    void step(float) override {
        // The journal stays null unless a test sets it, as with the markers that Grower brings up.
        if (journal) journal->push_back(name);
    }
    std::vector<std::string>* journal = nullptr;
    std::string name;
};

TEST(SceneTick, RunsTheStepsInOrder) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    auto& input = scene.system<PhaseMarker<TickPhase::Input>>();
    auto& physics = scene.system<PhaseMarker<TickPhase::Physics>>();
    input.journal = physics.journal = &journal;
    input.name = "input";
    physics.name = "physics";
    Entity& e = scene.createEntity("a");
    auto& rec = e.addComponent<Recorder>(journal, "a");
    scene.routines().start(rec, std::make_unique<StepRoutine>([&](float) {
        journal.push_back("routine");
        return true;
    }));
    scene.tick();
    // This marks the entity between two ticks, so the next tick still updates it and removes it
    // after physics.
    scene.destroy(e);
    scene.tick();
    // A removed entity still gets its update in that tick, but its routines are already dropped.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "input", "a:start", "a:update", "routine", "physics",
                                                  "input", "a:update", "physics", "a:removed"}));
}

// Creates a child component from the hook it is given.
class Spawner : public Component {
public:
    Spawner(std::vector<std::string>& journal, bool inStart) : journal_(journal), inStart_(inStart) {}
    void onStart() override {
        if (inStart_) spawn();
    }
    void onUpdate() override {
        // Updates come on each tick, so the flag keeps this to a single child.
        if (!inStart_ && !spawned_) spawn();
    }

private:
    void spawn() {
        spawned_ = true;
        scene().createEntity("child").addComponent<Recorder>(journal_, "child");
    }
    std::vector<std::string>& journal_;
    bool inStart_;
    bool spawned_ = false;
};

TEST(SceneTick, ComponentCreatedInFirstFrameStartsInTheSameStep) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    scene.createEntity("s").addComponent<Spawner>(journal, true);
    scene.tick();
    // The child is made while the scene is still handling starts, so it gets its start and its
    // first update within the same tick.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:created", "child:start", "child:update"}));
}

TEST(SceneTick, ComponentCreatedInUpdateStartsOnTheNextTick) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    scene.createEntity("s").addComponent<Spawner>(journal, false);
    scene.tick();
    // The created hook runs as soon as the component is added, but a start that comes due during
    // updates waits for the next tick.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:created"}));
    scene.tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"child:created", "child:start", "child:update"}));
}

TEST(SceneTick, InactiveComponentStartsWhenItsEntityIsActivated) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    Entity& e = scene.createEntity("e");
    e.setActive(false);
    e.addComponent<Recorder>(journal, "e");
    scene.tick();
    // Being inactive holds back the start and the update, not the created hook.
    EXPECT_EQ(journal, (std::vector<std::string>{"e:created"}));
    e.setActive(true);
    scene.tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"e:created", "e:start", "e:update"}));
}

// Removes its own entity from the update, then keeps going.
class SelfRemover : public Component {
public:
    explicit SelfRemover(bool& ranToTheEnd) : ranToTheEnd_(ranToTheEnd) {}
    void onUpdate() override {
        // This marks the entity and does not delete it, so its name and its removing flag can
        // still be read on the next line.
        scene().destroy(entity());
        ranToTheEnd_ = entity().name() == "doomed" && entity().removing();
    }

private:
    bool& ranToTheEnd_;
};

TEST(SceneTick, RemovalTakesEffectAtTheEndOfTheTick) {
    std::vector<std::string> journal;
    Scene scene;
    Entity& e = scene.createEntity("doomed");
    Entity& child = scene.createEntity("child", &e);
    bool ranToTheEnd = false;
    e.addComponent<SelfRemover>(ranToTheEnd);
    child.addComponent<Recorder>(journal, "child");
    EntityHandle handle = e.handle();
    EntityHandle childHandle = child.handle();
    scene.tick();
    // The handler ran to its end; the child still got its update in the tick of the removal.
    EXPECT_TRUE(ranToTheEnd);
    // The child was never destroyed by name; it goes with its parent, and its removed hook runs in
    // the same tick.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:created", "child:start", "child:update", "child:removed"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(scene.entityCount(), 0u);
}

TEST(SceneTick, HandleOfARemovedEntityStaysGoneWhenItsSlotIsReused) {
    Scene scene;
    EntityHandle old = scene.createEntity("old").handle();
    scene.destroy(old);
    EXPECT_TRUE(old) << "still there until the end of the tick";
    scene.tick();
    Entity& reused = scene.createEntity("new");
    // The new entity has the same index as the old one, so a handle must tell them apart by more
    // than its index.
    EXPECT_EQ(reused.handle().index(), old.index());
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
}

TEST(SceneTick, DeactivatedEntityGetsNoCallsAndDropsItsRoutines) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    Entity& parent = scene.createEntity("p");
    Entity& child = scene.createEntity("c", &parent);
    auto& rec = child.addComponent<Recorder>(journal, "c");
    bool ran = false;
    scene.routines().start(rec, std::make_unique<StepRoutine>([&](float) {
        ran = true;
        return false;
    }));
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child is inactive throughout this tick, so it gets neither a start nor an update. Both
    // entries in the journal come from the second tick.
    scene.tick();
    parent.setActive(true);
    scene.tick();
    EXPECT_FALSE(ran) << "reactivating starts nothing again";
    EXPECT_EQ(journal, (std::vector<std::string>{"c:created", "c:start", "c:update"}));
}

TEST(SceneTick, TimeScaleScalesDeltaTimeAndFreezesAtZero) {
    Scene scene;
    scene.time().setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(scene.time().deltaTime(), Time::kTick * 0.5f);
    scene.tick();
    scene.time().setTimeScale(0);
    scene.tick();
    // The first tick adds half of kTick and the second adds nothing, yet both are counted as
    // ticks.
    EXPECT_DOUBLE_EQ(scene.time().time(), static_cast<double>(Time::kTick * 0.5f));
    EXPECT_EQ(scene.time().tickCount(), 2u);
    // A negative scale gives a delta of zero, so time does not run backwards.
    scene.time().setTimeScale(-3);
    EXPECT_EQ(scene.time().deltaTime(), 0.0f);
}

// Counts enable/disable hooks into counters that outlive it.
struct Toggles {
    int enables = 0, disables = 0;
};
class Toggle : public Component {
public:
    explicit Toggle(Toggles& counts) : counts_(counts) {}
    void onEnable() override { ++counts_.enables; }
    void onDisable() override { ++counts_.disables; }

private:
    Toggles& counts_;
};

TEST(SceneTick, EnableAndDisableFollowTheEffectiveState) {
    Scene scene;
    Entity& parent = scene.createEntity("p");
    Entity& child = scene.createEntity("c", &parent);
    Toggles counts;
    auto& t = child.addComponent<Toggle>(counts);
    // Adding the component to an active entity already counts as an enable.
    EXPECT_EQ(counts.enables, 1);
    t.setEnabled(false);
    // The component is off already, so losing its parent's activity brings no second disable.
    parent.setActive(false);
    t.setEnabled(true);  // still inactive through the parent
    EXPECT_EQ(counts.enables, 1);
    EXPECT_EQ(counts.disables, 1);
    // Now the component and its ancestors are all on, so this is where the second enable comes.
    parent.setActive(true);
    EXPECT_EQ(counts.enables, 2);
    scene.destroy(parent);
    scene.tick();
    EXPECT_EQ(counts.disables, 2) << "removal disables before the removed hook";
}

// Removes another entity when it is removed itself.
class Chain : public Component {
public:
    EntityHandle next;
    // This runs while the scene is already removing entities, so destroy must accept new marks at
    // that point.
    void onRemoved() override { scene().destroy(next); }
};

TEST(SceneTick, RemovalHooksMayRemoveMore) {
    Scene scene;
    Entity& a = scene.createEntity("a");
    Entity& b = scene.createEntity("b");
    a.addComponent<Chain>().next = b.handle();
    scene.destroy(a);
    scene.tick();
    // One tick clears both: a is removed, its hook marks b, and b goes before the tick ends.
    // Removal therefore has to go on until no marked entity is left.
    EXPECT_EQ(scene.entityCount(), 0u);
}

TEST(SceneTick, FindsEntitiesByPath) {
    Scene scene;
    Entity& canvas = scene.createEntity("Canvas");
    Entity& top = scene.createEntity("Top", &canvas);
    Entity& caption = scene.createEntity("Caption", &top);
    // The path starts at an entity without a parent and names one child per step.
    EXPECT_EQ(scene.find("Canvas/Top/Caption"), &caption);
    EXPECT_EQ(scene.find("Canvas"), &canvas);
    EXPECT_EQ(scene.find("Canvas/Nope"), nullptr);
    // An empty path matches nothing, not the first root.
    EXPECT_EQ(scene.find(""), nullptr);
}

}  // namespace
}  // namespace carom

namespace carom {
namespace {

// A system whose first step brings up further systems of the scene.
class Grower : public SceneSystem {
public:
    static constexpr TickPhase kPhase = TickPhase::Physics;
    explicit Grower(Scene& scene) : scene_(scene) {}
    void step(float) override {
        // Both calls add to the scene's systems while it is running the Physics phase, so that
        // loop must survive the list growing. On the second tick the same types are asked for
        // again.
        scene_.system<PhaseMarker<TickPhase::Routines>>();
        scene_.system<PhaseMarker<TickPhase::Input>>();
        ++steps;
    }
    int steps = 0;

private:
    Scene& scene_;
};

TEST(SceneTick, ASystemCreatedDuringAPhaseIsSafe) {
    Scene scene;
    // A second system in the same phase as Grower, so the phase has more than one to go through.
    scene.system<PhaseMarker<TickPhase::Physics>>();
    auto& grower = scene.system<Grower>();
    scene.tick();
    scene.tick();
    // Two ticks give exactly two steps, so growing the list neither skips nor repeats a system.
    EXPECT_EQ(grower.steps, 2);
    EXPECT_NE(scene.findSystem<PhaseMarker<TickPhase::Input>>(), nullptr);
}

}  // namespace
}  // namespace carom
