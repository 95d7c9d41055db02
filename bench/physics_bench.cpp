// One tick of a 200-body pile through the engine (bodies, colliders, transform sync, contacts
// delivered to components) against a bare Box2D step of the same bodies. Prints the ratio of the
// median times as its last line.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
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

class ContactCounter : public carom::Component {
public:
    void onContactBegin(const carom::Contact&) override { ++*count; }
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

void BM_BareBox2DStep(benchmark::State& state) {
    BareCounter counter;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        world->SetContactListener(&counter);
        for (const Wall& w : kWalls) {
            b2BodyDef def;
            def.position.Set(w.x, w.y);
            b2PolygonShape box;
            box.SetAsBox(w.w / 2, w.h / 2);
            world->CreateBody(&def)->CreateFixture(&box, 1);
        }
        for (const Prop& p : pile()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(p.x, p.y);
            b2Body* body = world->CreateBody(&def);
            b2FixtureDef fixture;
            fixture.density = 1;
            fixture.friction = 0.4f;
            b2CircleShape circle;
            circle.m_radius = 0.25f;
            b2PolygonShape box;
            box.SetAsBox(0.25f, 0.25f);
            fixture.shape = p.round ? static_cast<const b2Shape*>(&circle) : &box;
            body->CreateFixture(&fixture);
        }
        state.ResumeTiming();
        for (int i = 0; i < kTicks; ++i) world->Step(kDt, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["contacts"] = static_cast<double>(counter.count) / static_cast<double>(state.iterations());
}

// Each iteration runs the same 600 ticks from the same start; the time is per tick.
BENCHMARK(BM_EngineTick)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBox2DStep)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// Keeps the median time of each benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
public:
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
