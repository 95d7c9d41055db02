#include "tools/level_try.h"

#include <cmath>
#include <sstream>

#include "engine/core/entity.h"
#include "engine/core/handle.h"
#include "engine/physics/body.h"
#include "game/enemies/parent_enemy.h"
#include "game/flow/level_player.h"
#include "game/player/bazooka_human.h"
#include "game/player/bullet_human.h"
#include "game/player/grenade.h"
#include "tools/level_run.h"

namespace carom {
namespace {

// A level is at rest once this long has passed with nothing in flight, dying or moving.
constexpr int kQuietTicks = 45;
// Slower than this, a body counts as resting.
constexpr float kRestSpeed = 0.3f;
// A turn of the course by more than about a degree is a bounce.
constexpr float kBounceCosine = 0.9998f;

struct Tracked {
    EntityHandle entity;
    std::size_t trace = 0;
    Vec2 direction;
};

// Watches one run's enemies and the player's projectiles, tick after tick.
class Watch {
public:
    // The shots' aims give each projectile's first course, so a bounce in its first tick counts.
    Watch(TryResult& result, const Plan& plan) : result_(result) {
        for (const Shot& s : plan.shots)
            aims_.push_back({std::cos(s.angle * kDegToRad), std::sin(s.angle * kDegToRad)});
    }

    // Looks at the level after a tick; true while something in it is still happening.
    bool look(const LevelPlayer& level) {
        bool busy = false;
        const Entity& root = level.entity();
        if (enemies_.empty())
            for (ParentEnemy* e : root.getComponentsInChildren<ParentEnemy>(true))
                enemies_.push_back({e->entity().handle(), e->entity().name(), false});
        for (Enemy& e : enemies_) {
            const ParentEnemy* alive = e.entity.component<ParentEnemy>();
            if (e.dead || (alive && !alive->isEnemyDie)) continue;
            e.dead = true;
            result_.killed.push_back(e.name);
            busy = true;
        }
        if (const Entity* holder = level.parentBullet.get()) {
            busy = followProjectiles(*holder) || busy;
            busy = followGrenades(*holder) || busy;
        }
        for (const Body* b : root.getComponentsInChildren<Body>())
            if (b->bodyType() == BodyType::Dynamic && b->velocity().length() > kRestSpeed) busy = true;
        return busy;
    }

private:
    struct Enemy {
        EntityHandle entity;
        std::string name;
        bool dead = false;
    };

    bool followProjectiles(const Entity& holder) {
        bool flying = false;
        for (const Projectile* p : holder.getComponentsInChildren<Projectile>()) {
            if (!dynamic_cast<const BulletHuman*>(p) && !dynamic_cast<const BazookaHuman*>(p)) continue;
            flying = true;
            Tracked& t = tracked(*p);
            ShotTrace& trace = result_.traces[t.trace];
            trace.end = p->entity().transform().position().xy();
            const Vec2 d = p->direction.normalized();
            if (t.direction.x * d.x + t.direction.y * d.y < kBounceCosine) trace.bounces.push_back(trace.end);
            t.direction = d;
        }
        return flying;
    }

    // A grenade's course turns by design, so only where it is last seen counts: where it went
    // off. It keeps the level busy while it glides and while its fuse burns (it stops gliding only
    // when a box or an enemy lights the fuse); one dropped at the muzzle that came to rest on
    // nothing that lights it waits for nothing.
    bool followGrenades(const Entity& holder) {
        bool busy = false;
        for (const Grenade* g : holder.getComponentsInChildren<Grenade>()) {
            result_.traces[tracked(g->entity(), {}).trace].end = g->transform().position().xy();
            if (!g->isCollision || g->speed <= 0) busy = true;
        }
        return busy;
    }

    Tracked& tracked(const Projectile& p) { return tracked(p.entity(), p.direction.normalized()); }

    Tracked& tracked(const Entity& shot, Vec2 direction) {
        for (Tracked& t : tracked_)
            if (t.entity.get() == &shot) return t;
        result_.traces.push_back({});
        const std::size_t n = result_.traces.size() - 1;
        tracked_.push_back({shot.handle(), n, n < aims_.size() ? aims_[n] : direction});
        return tracked_.back();
    }

    TryResult& result_;
    std::vector<Enemy> enemies_;
    std::vector<Tracked> tracked_;
    std::vector<Vec2> aims_;
};

void writePoint(std::ostream& out, Vec2 p) { out << p.x << ',' << p.y; }

bool readPoint(std::istream& in, Vec2& p) {
    char comma = 0;
    return static_cast<bool>(in >> p.x >> comma >> p.y) && comma == ',';
}

}  // namespace

std::string TryResult::toText() const {
    std::ostringstream out;
    out << won << ' ' << lost << ' ' << stars << ' ' << decidedAt << ' ' << killed.size();
    for (const std::string& name : killed) out << ' ' << name;
    out << ' ' << traces.size();
    for (const ShotTrace& t : traces) {
        out << ' ' << t.bounces.size();
        for (Vec2 b : t.bounces) writePoint(out << ' ', b);
        writePoint(out << ' ', t.end);
    }
    return out.str();
}

std::optional<TryResult> TryResult::fromText(const std::string& text) {
    std::istringstream in(text);
    TryResult r;
    std::size_t kills = 0, traces = 0;
    if (!(in >> r.won >> r.lost >> r.stars >> r.decidedAt >> kills) || kills > 1000) return std::nullopt;
    r.killed.resize(kills);
    for (std::string& name : r.killed)
        if (!(in >> name)) return std::nullopt;
    if (!(in >> traces) || traces > 1000) return std::nullopt;
    r.traces.resize(traces);
    for (ShotTrace& t : r.traces) {
        std::size_t bounces = 0;
        if (!(in >> bounces) || bounces > 1000) return std::nullopt;
        t.bounces.resize(bounces);
        for (Vec2& b : t.bounces)
            if (!readPoint(in, b)) return std::nullopt;
        if (!readPoint(in, t.end)) return std::nullopt;
    }
    return r;
}

TryResult playPlan(Assets& assets, int level, const Plan& plan, int afterLastShot, std::vector<std::string>* lines) {
    TryResult result;
    LevelRun run(assets, level);
    if (!run.ok()) return result;
    PlanDriver driver(plan);
    Watch watch(result, plan);
    const int end = driver.lastFire() + afterLastShot;
    int quiet = 0;
    while (run.ticks() < end && !run.decided() && quiet < kQuietTicks) {
        driver.beforeTick(run);
        run.tick();
        const LevelPlayer* lv = run.level();
        const bool busy = lv ? watch.look(*lv) : true;
        quiet = busy || run.ticks() <= driver.lastFire() ? 0 : quiet + 1;
    }
    result.won = run.won();
    result.lost = run.lost();
    result.stars = run.stars();
    result.decidedAt = run.decidedAt();
    if (lines) *lines = driver.lines();
    return result;
}

}  // namespace carom
