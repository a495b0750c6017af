/*
 * Bakes a Detour mesh from the scene's triangles, answers nearest-point and path queries on it,
 * and moves the walking agents in the navigation phase of a frame. Code that needs the mesh goes
 * through `Crowd`, which builds mesh, crowd and step on its first call and hands out the same ones
 * afterwards. Changes to the settings or the scene after that do not reach the mesh. Queries
 * borrow the crowd's own query object and its filter 0.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include <DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Runtime.h"
#include "Engine/Meshes/ISurface.h"
#include "Engine/Navigation/CrowdStep.h"
#include "Engine/Navigation/NavMeshAgent.h"

namespace Vornhal {
namespace {

constexpr float LARGEST_AGENT_RADIUS = 1;
constexpr int LONGEST_CORRIDOR = 255;
constexpr float FARTHEST_SEARCH = 10'000;

struct CurrentSurface {
    Ref<NavMeshSurface> Surface;
};

std::vector<Vector3> TrianglesOf(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<Vector3> corners;
    for (const auto& root : roots)
        std::ranges::copy(GatherTriangles(*root), std::back_inserter(corners));
    return corners;
}

} // namespace

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Required("ground", &NavMeshSurface::_ground)
        .Field("obstacles", &NavMeshSurface::_obstacles)
        .Property(
            "seaLevel", [](NavMeshSurface& self) { return self._settings.SeaLevel; },
            [](NavMeshSurface& self, float height) { self._settings.SeaLevel = height; });
}

NavMeshSurface* NavMeshSurface::Current() {
    return Use<CurrentSurface>().Surface.Get();
}

std::optional<Vector3> NavMeshSurface::SamplePosition(Vector3 point, float maxDistance) {
    const auto spot = FindSpot(point, maxDistance);
    return spot ? std::optional(spot->Point) : std::nullopt;
}

std::vector<Vector3> NavMeshSurface::FindPath(Vector3 from, Vector3 to) {
    const auto start = FindSpot(from, FARTHEST_SEARCH), end = FindSpot(to, FARTHEST_SEARCH);
    if (!start || !end) return {};
    const std::vector<unsigned> corridor = FindCorridor(*start, *end);
    // When the goal cannot be reached or the corridor is full, Detour still returns a partial way,
    // whose last polygon is then not the goal's.
    if (corridor.empty() || corridor.back() != end->Polygon) return {};
    return Straighten(start->Point, end->Point, corridor);
}

void NavMeshSurface::OnEnable() {
    Use<CurrentSurface>().Surface = this;
    _frames = Runtime::Current().On(FramePhase::Navigation, [this] { MoveCrowd(); });
}

void NavMeshSurface::OnDisable() {
    // Another surface may have been enabled since, and must stay the current one.
    if (Current() == this) Use<CurrentSurface>().Surface = nullptr;
    _frames.Dispose();
    _agents.ForEach([](NavMeshAgent& agent) { agent.LeaveCrowd(); });
}

// If baking throws, `_crowd` is still empty, so the next call tries again.
dtCrowd& NavMeshSurface::Crowd() {
    if (_crowd) return *_crowd;
    _mesh = BakeNavMesh(TrianglesOf(_ground), TrianglesOf(_obstacles), _settings);
    _crowd = std::make_shared<dtCrowd>();
    // The crowd keeps a plain pointer to the mesh, so `_mesh` must live at least as long.
    _crowd->init(MOST_AGENTS, LARGEST_AGENT_RADIUS, _mesh.get());

    // A coarse search for a free direction is plenty at walking pace.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    // Five directions on two rings, plus the centre, make 11 velocities a pass, so two passes try
    // at most 22 for an agent.
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 1;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);

    _step = std::make_shared<CrowdStep>(*_crowd, [this](int index) {
        dtCrowdAgent& agent = *_crowd->getEditableAgent(index);
        const auto corridor =
            FindCorridor({agent.corridor.getFirstPoly(), glm::make_vec3(agent.npos)},
                         {agent.targetRef, glm::make_vec3(agent.targetPos)});
        if (corridor.empty()) return;
        agent.corridor.setCorridor(agent.targetPos, corridor.data(), std::ssize(corridor));
        // The walls near the agent were gathered for the old corridor, and must be gathered anew.
        agent.boundary.reset();
    });
    return *_crowd;
}

std::optional<NavMeshSurface::Spot> NavMeshSurface::FindSpot(Vector3 point, float maxDistance) {
    const dtCrowd& crowd = Crowd();
    // The search is a box, and grows until what it finds is nearer than anything outside it.
    for (float reach = std::min(1.f, maxDistance);; reach *= 4) {
        const Vector3 extent(reach);
        const bool isLastTry = reach >= std::min(maxDistance, FARTHEST_SEARCH);
        Spot spot{};
        crowd.getNavMeshQuery()->findNearestPoly(&point.x, &extent.x, crowd.getFilter(0),
                                                 &spot.Polygon, &spot.Point.x);
        const float distance = glm::distance(point, spot.Point);
        // A box of reach 1 can return a point 1.5 away in its corner while one 1.2 away straight
        // ahead lies outside it, so such a find is refused until the box has grown.
        if (spot.Polygon && distance <= std::min(reach, maxDistance)) return spot;
        if (isLastTry) return std::nullopt;
    }
}

std::vector<unsigned> NavMeshSurface::FindCorridor(const Spot& from, const Spot& to) {
    std::vector<unsigned> corridor(LONGEST_CORRIDOR);
    int count = 0;
    const dtCrowd& crowd = Crowd();
    crowd.getNavMeshQuery()->findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x,
                                      crowd.getFilter(0), corridor.data(), &count,
                                      LONGEST_CORRIDOR);
    corridor.resize(count);
    return corridor;
}

std::vector<Vector3> NavMeshSurface::Straighten(Vector3 from, Vector3 to,
                                                std::span<const unsigned> corridor) {
    std::vector<Vector3> corners(corridor.size() + 2);
    int count = 0;
    Crowd().getNavMeshQuery()->findStraightPath(&from.x, &to.x, corridor.data(),
                                                std::ssize(corridor), &corners[0].x, nullptr,
                                                nullptr, &count, std::ssize(corners));
    corners.resize(count);
    return corners;
}

void NavMeshSurface::MoveCrowd() {
    bool isAnyWalking = false;
    // `|=` does not short-circuit, so each agent is prepared even after one is found walking.
    _agents.ForEach([&](NavMeshAgent& agent) { isAnyWalking |= agent.PrepareToMove(); });
    if (!isAnyWalking || Time::Delta() <= 0) return;
    _step->Run(Time::Delta());
    _agents.ForEach([](NavMeshAgent& agent) { agent.FollowCrowd(); });
}

} // namespace Vornhal
