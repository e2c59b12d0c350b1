// Physics on a level-sized scene of 300 colliders: the drag's box casts, one contact pass
// (triggers and collisions with their events), and a pass while one bus moves.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace {

using namespace engine;
using namespace engine::physics;

// Hears every trigger event, as a gate's script would.
class Listener : public Behaviour {
public:
    int events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
};

// Scene shared by the three benchmarks. Members are built in order, so world exists before the
// constructor body creates objects in it. The colliders count steers the filling, so whatever adds
// a collider must also raise it: Box does, and the bus bodies do it by hand.
struct Level {
    World world;
    std::vector<Vec3> cellCentres;
    std::vector<GameObject*> buses;
    int colliders = 0;

    // Takes world coordinates even when there is a parent: the bus cells pass their board
    // position, the same one that goes into cellCentres.
    BoxCollider* Box(const char* name, const Vec3& at, const Vec3& size, Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        ++colliders;
        return box;
    }

    Level() {
        // A fixed seed, with plain remainders instead of library distributions, gives the same
        // layout on every run and platform, so timings can be compared.
        std::mt19937 rng(7);
        // 12 x 12 board cells below the buses.
        for (int z = 0; z < 12; ++z)
            for (int x = 0; x < 12; ++x)
                Box("grid", Vec3(x, -0.6f, z), Vec3(1, 0.1f, 1))->gameObject().SetLayer(9);
        // 40 buses of two or three cells along x or z, each with a body trigger.
        std::vector<bool> used(144, false);
        // Draws random placements and drops those that leave the board or overlap an earlier bus.
        // Length 3 along x from x0 = 10 ends at x1 = 12 and is drawn again.
        while (buses.size() < 40) {
            int length = 2 + static_cast<int>(rng() % 2);
            bool alongX = rng() % 2 == 0;
            int x0 = static_cast<int>(rng() % 12), z0 = static_cast<int>(rng() % 12);
            int x1 = x0 + (alongX ? length - 1 : 0), z1 = z0 + (alongX ? 0 : length - 1);
            if (x1 >= 12 || z1 >= 12) continue;
            bool free = true;
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) free = free && !used[static_cast<std::size_t>(z * 12 + x)];
            if (!free) continue;
            GameObject* bus = world.CreateGameObject("bus");
            bus->transform().SetPosition(Vec3((x0 + x1) * 0.5f, 0, (z0 + z1) * 0.5f));
            auto* body = bus->AddComponent<BoxCollider>();
            // Unit cells centred on x0 to x1 span x1 - x0 + 1, so the body ends 0.1 inside them: a
            // two-cell bus is 1.8 by 0.8. Bodies of neighbouring buses stay 0.2 apart, while their
            // cell boxes touch.
            body->SetSize(Vec3(x1 - x0 + 0.8f, 0.8f, z1 - z0 + 0.8f));
            body->SetIsTrigger(true);
            bus->SetTag("Bus");
            ++colliders;
            GameObject* cells = world.CreateGameObject("cells", &bus->transform());
            for (int z = z0; z <= z1; ++z) {
                for (int x = x0; x <= x1; ++x) {
                    used[static_cast<std::size_t>(z * 12 + x)] = true;
                    Box("cell", Vec3(x, 0, z), Vec3(1.0f), &cells->transform())
                        ->gameObject()
                        .SetTag("BusCollider");
                    cellCentres.emplace_back(x, 0, z);
                }
            }
            buses.push_back(bus);
        }
        // Gates: a detection trigger and a block collider on each side, two per side.
        for (int i = 0; i < 2; ++i) {
            // Gates sit at 3 and 8 along each side. The board ends at 11.5, and a unit box centred
            // at 12.2 starts at 11.7, just outside it.
            float at = 3.0f + 5.0f * i;
            const std::array<Vec3, 4> spots = {Vec3(at, 0, 12.2f), Vec3(at, 0, -1.2f), Vec3(-1.2f, 0, at),
                                               Vec3(12.2f, 0, at)};
            for (const Vec3& p : spots) {
                if (colliders >= 300) break;
                BoxCollider* detect = Box("gate", p, Vec3(1.0f, 1.0f, 1.0f));
                detect->SetIsTrigger(true);
                detect->gameObject().AddComponent<Listener>();
                // Pushed 5% further from the board's centre: (3, 0, 12.2) becomes (2.875, 0,
                // 12.535), so the block still overlaps its own trigger.
                if (colliders < 300) Box("gate block", p + (p - Vec3(5.5f, 0, 5.5f)) * 0.05f, Vec3(1.0f));
            }
        }
        // Walls fill up to 300.
        for (int i = 0; colliders < 300; ++i)
            Box("wall", Vec3(-2.0f + 0.5f * i, 0, -2.5f), Vec3(0.5f, 1, 0.2f));
        // The first pass finds every pair as new. Running it here keeps that work out of the timed
        // passes.
        physics::detail::PhysicsWorld::Current().UpdateContacts();
    }
};

// Built by whichever benchmark runs first, so each of them must leave the scene as it found it.
Level& TheLevel() {
    static auto* level = new Level();  // kept for the whole run
    return *level;
}

void BM_DragBoxCasts1000(benchmark::State& state) {
    Level& level = TheLevel();
    const std::array<Vec3, 4> dirs = {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)};
    std::array<RaycastHit, 20> hits;
    std::size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // next runs on across iterations, so the casts go round all bus cells rather than the
            // first 1000 starts each time.
            const Vec3& p = level.cellCentres[next++ % level.cellCentres.size()];
            const Vec3& d = dirs[static_cast<std::size_t>(i) & 3u];
            found += Physics::BoxCastNonAlloc(p + 0.05f * d, Vec3(0.435f), d, hits);
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["colliders"] = level.colliders;
    // Each iteration makes 1000 casts: 2500 hits found in one iteration give 2.5.
    state.counters["hits_per_cast"] =
        static_cast<double>(found) / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DragBoxCasts1000)->Unit(benchmark::kMicrosecond);

void BM_ContactPass(benchmark::State& state) {
    Level& level = TheLevel();
    auto& physics = physics::detail::PhysicsWorld::Current();
    // Nothing moves between passes, so this times the steady state.
    for (auto _ : state) physics.UpdateContacts();
    state.counters["colliders"] = level.colliders;
    state.counters["pairs"] = static_cast<double>(physics.ContactCount());
}
BENCHMARK(BM_ContactPass)->Unit(benchmark::kMicrosecond);

void BM_ContactPassWhileABusMoves(benchmark::State& state) {
    Level& level = TheLevel();
    auto& physics = physics::detail::PhysicsWorld::Current();
    Transform& bus = level.buses[0]->transform();
    Vec3 home = bus.position();
    int frame = 0;
    for (auto _ : state) {
        // Alternates between home and 0.05 above it, measured from home so that no drift builds
        // up. The step is small against boxes 0.8 and 1 high, so neighbours still overlap in
        // height.
        bus.SetPosition(home + Vec3(0, 0.05f * static_cast<float>(frame++ % 2), 0));
        physics.UpdateContacts();
    }
    // The scene is shared, so the bus goes back. The pair count below is still that of the last
    // timed pass.
    bus.SetPosition(home);
    state.counters["pairs"] = static_cast<double>(physics.ContactCount());
}
BENCHMARK(BM_ContactPassWhileABusMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
