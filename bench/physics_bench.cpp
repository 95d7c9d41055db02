// Ticks of a 200-body pile through the engine (bodies, colliders, transform sync, contacts
// delivered to components) against bare Box2D steps of the same bodies. Prints the ratio of the
// median times as its last line. Both sides count begin-contacts once per pair of colliders.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr int kTicks = 600;
constexpr float kDt = 1.0f / 60.0f;

struct Prop {
    float x, y;
    bool round;
};

std::vector<Prop> pile() {
    std::vector<Prop> props;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            props.push_back({-8.55f + 0.9f * static_cast<float>(c) + 0.05f * static_cast<float>(r % 2),
                             1.0f + 0.9f * static_cast<float>(r), (r + c) % 2 == 0});
    return props;
}

struct Wall {
    float x, y, w, h;
};
const Wall kWalls[] = {{0, -0.5f, 20, 1}, {-10.5f, 10, 1, 20}, {10.5f, 10, 1, 20}};

// Both props of a pair hear their contact, a wall has no ears: a pair of props is counted by the
// side of the lower entity address only, as Box2D's listener hears each pair once.
class ContactCounter : public carom::Component {
public:
    void onContactBegin(const carom::Contact& contact) override {
        const carom::Entity* other = contact.other.get();
        if (!other || !other->getComponent<ContactCounter>() || std::less<>()(&entity(), other)) ++*count;
    }
    long* count = nullptr;
};

void BM_EngineTick(benchmark::State& state) {
    long contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<carom::Scene>();
        for (const Wall& w : kWalls) {
            carom::Entity& e = scene->createEntity("Wall");
            e.transform().setPosition({w.x, w.y});
            e.addComponent<carom::BoxCollider>().setSize({w.w, w.h});
        }
        for (const Prop& p : pile()) {
            carom::Entity& e = scene->createEntity("Prop");
            e.transform().setPosition({p.x, p.y});
            e.addComponent<carom::Body>();
            if (p.round)
                e.addComponent<carom::CircleCollider>().setRadius(0.25f);
            else
                e.addComponent<carom::BoxCollider>().setSize({0.5f, 0.5f});
            e.addComponent<ContactCounter>().count = &contacts;
        }
        state.ResumeTiming();
        for (int i = 0; i < kTicks; ++i) scene->tick();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["contacts"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}

class BareCounter final : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++count; }
    long count = 0;
};

// The engine's outline of a w x h box, which Box2D turns into the same polygon.
b2PolygonShape box(float w, float h) {
    const b2Vec2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    b2PolygonShape shape;
    shape.Set(corners, 4);
    return shape;
}

void addFixture(b2Body& body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.friction = 0.4f;
    body.CreateFixture(&def);
}

// Built in the engine's order (the props' bodies, then the walls' own bodies with their fixtures,
// then the props' fixtures), so both worlds simulate exactly the same pile.
void BM_BareBox2DStep(benchmark::State& state) {
    BareCounter counter;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        world->SetContactListener(&counter);
        std::vector<b2Body*> props;
        for (const Prop& p : pile()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(p.x, p.y);
            props.push_back(world->CreateBody(&def));
        }
        for (const Wall& w : kWalls) {
            b2BodyDef def;
            def.position.Set(w.x, w.y);
            addFixture(*world->CreateBody(&def), box(w.w, w.h));
        }
        const std::vector<Prop> layout = pile();
        for (std::size_t i = 0; i < layout.size(); ++i) {
            b2CircleShape circle;
            circle.m_radius = 0.25f;
            if (layout[i].round)
                addFixture(*props[i], circle);
            else
                addFixture(*props[i], box(0.5f, 0.5f));
        }
        state.ResumeTiming();
        for (int i = 0; i < kTicks; ++i) world->Step(kDt, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["contacts"] = static_cast<double>(counter.count) / static_cast<double>(state.iterations());
}

// Each iteration runs the same 600 ticks from the same start.
BENCHMARK(BM_EngineTick)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBox2DStep)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Keeps the median time of each benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // No colours: the ratio line must come out exactly as printed.
    MedianReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double engine = reporter.medians["BM_EngineTick"];
    const double bare = reporter.medians["BM_BareBox2DStep"];
    if (engine <= 0 || bare <= 0) return 1;
    std::printf("engine/box2d tick ratio: %.2f\n", engine / bare);
    return 0;
}
