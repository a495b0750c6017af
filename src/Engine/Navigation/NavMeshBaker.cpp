/*
 * Turns loose triangles into a Detour navigation mesh by way of Recast. Baker's four public steps
 * must run in order: the triangles fill a heightfield, that becomes polygons with height detail,
 * the largest connected group gets its flag, and the result is packed for Detour. They hand their
 * results on through `_solid`, `_polygons` and `_detail`. A step that fails goes through Require,
 * which throws and so ends the bake.
 */
#include "Engine/Navigation/NavMeshBaker.h"

#include <span>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace Vornhal {
namespace {

constexpr float CELL_HEIGHT = 0.1f;
// StretchFrom relies on this too, as it fixes how far apart polygons lie in Recast's array.
constexpr int CORNERS_A_POLYGON = 6;
// Region sizes are counts of cells, so the area they stand for changes with the cell size.
constexpr int SMALLEST_REGION_CELLS = 32;
constexpr int MERGED_REGION_CELLS = 400;
constexpr int LONGEST_EDGE_CELLS = 24;
constexpr float EDGE_ERROR_CELLS = 1.2f;
constexpr float HEIGHT_SAMPLE_METRES = 1;
constexpr float HEIGHT_ERROR_METRES = 0.08f;

// Recast's objects must go back through its own free functions, so the pointer carries the right
// one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("No navigation mesh can be baked from this ground");
}

int InCellHeights(float metres) {
    // Rounds up: a height of 1.75 m takes 18 cells, and a climb of 0.25 m takes 3.
    return static_cast<int>(std::ceil(metres / CELL_HEIGHT));
}

class Baker {
public:
    explicit Baker(const NavMeshSettings& settings) : _settings(settings) {}

    void Rasterize(const std::vector<Vector3>& ground, const std::vector<Vector3>& obstacles) {
        Vector3 low(std::numeric_limits<float>::max()), high = -low;
        for (const Vector3& corner : ground) {
            // Corners under the sea do not widen the grid; triangles that reach down there are
            // clipped to it.
            if (corner.y < _settings.SeaLevel) continue;
            low = glm::min(low, corner - 1.f);
            high = glm::max(high, corner + _settings.AgentHeight + 1.f);
        }
        // With no corner above the sea, `low` is still the largest float and `high` its negative.
        Require(low.x < high.x);
        int width = 0, depth = 0;
        rcCalcGridSize(&low.x, &high.x, _settings.CellSize, &width, &depth);
        Require(rcCreateHeightfield(&_context, *_solid, width, depth, &low.x, &high.x,
                                    _settings.CellSize, CELL_HEIGHT));
        // Three corners make a triangle, so the count must be a multiple of three or the last read
        // runs past the end.
        for (std::size_t i = 0; i < ground.size(); i += 3) Add(&ground[i], IsWalkable(&ground[i]));
        for (std::size_t i = 0; i < obstacles.size(); i += 3) Add(&obstacles[i], false);
        // Both filters judge a span by what lies beside or above it, so all triangles must be in
        // first.
        rcFilterLedgeSpans(&_context, _height, _climb, *_solid);
        rcFilterWalkableLowHeightSpans(&_context, _height, *_solid);
    }

    void BuildPolygons() {
        const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(),
                                               rcFreeCompactHeightfield);
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // To the nearest cell: 0.4 m with cells of 0.15 m gives 3.
        const auto radius =
            static_cast<int>(std::round(_settings.AgentRadius / _settings.CellSize));
        Require(rcBuildCompactHeightfield(&_context, _height, _climb, *_solid, *open));
        // Eroding comes before the regions, so that polygon edges end up where the agent's centre
        // may go, not at the wall itself.
        Require(rcErodeWalkableArea(&_context, radius, *open));
        Require(rcBuildDistanceField(&_context, *open));
        Require(rcBuildRegions(&_context, *open, 0, SMALLEST_REGION_CELLS, MERGED_REGION_CELLS));
        Require(rcBuildContours(&_context, *open, EDGE_ERROR_CELLS, LONGEST_EDGE_CELLS, *contours));
        Require(rcBuildPolyMesh(&_context, *contours, CORNERS_A_POLYGON, *_polygons));
        // Ground that is too steep or too narrow throughout may leave nothing, which counts as a
        // failure here.
        Require(_polygons->npolys > 0);
        Require(rcBuildPolyMeshDetail(&_context, *_polygons, *open, HEIGHT_SAMPLE_METRES,
                                      HEIGHT_ERROR_METRES, *_detail));
    }

    /// Polygons without flags are invisible to queries: hollow houses, roofs and islets.
    void FlagLargestStretch() {
        std::vector<bool> isSeen(_polygons->npolys);
        std::vector<int> largest;
        for (int start = 0; start < _polygons->npolys; ++start) {
            if (isSeen[start]) continue;
            std::vector<int> stretch = StretchFrom(start, isSeen);
            // Size is the number of polygons, not their area. Of equals the first stays: with 40,
            // 200 and 200 the second wins.
            if (stretch.size() > largest.size()) largest = std::move(stretch);
        }
        for (const int polygon : largest) _polygons->flags[polygon] = 1;
    }

    std::shared_ptr<dtNavMesh> Finish() const {
        dtNavMeshCreateParams params{};
        params.verts = _polygons->verts;
        params.vertCount = _polygons->nverts;
        params.polys = _polygons->polys;
        params.polyAreas = _polygons->areas;
        params.polyFlags = _polygons->flags;
        params.polyCount = _polygons->npolys;
        params.nvp = _polygons->nvp;
        params.detailMeshes = _detail->meshes;
        params.detailVerts = _detail->verts;
        params.detailVertsCount = _detail->nverts;
        params.detailTris = _detail->tris;
        params.detailTriCount = _detail->ntris;
        params.walkableHeight = _settings.AgentHeight;
        params.walkableRadius = _settings.AgentRadius;
        params.walkableClimb = _settings.MaxClimb;
        rcVcopy(params.bmin, _polygons->bmin);
        rcVcopy(params.bmax, _polygons->bmax);
        params.cs = _settings.CellSize;
        params.ch = CELL_HEIGHT;

        unsigned char* data = nullptr;
        int size = 0;
        // The data is a packed copy, so the mesh outlives the baker's polygons.
        Require(dtCreateNavMeshData(&params, &data, &size));
        auto mesh = std::make_shared<dtNavMesh>();
        // The flag hands `data` over to the mesh, which frees it.
        Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
        return mesh;
    }

private:
    bool IsWalkable(const Vector3* corner) const {
        const Vector3 normal =
            Math::Normalized(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
        // The absolute value makes the winding irrelevant. A limit of 45 degrees asks for at least
        // 0.707. One corner under the sea rules out the whole triangle.
        return std::abs(normal.y) >= std::cos(glm::radians(_settings.MaxSlope)) &&
               std::min({corner[0].y, corner[1].y, corner[2].y}) >= _settings.SeaLevel;
    }

    void Add(const Vector3* corner, bool isWalkable) {
        // Where spans overlap and their tops are within 2 cells, 0.2 m, the walkable mark wins. An
        // obstacle that flat does not block the ground.
        rcRasterizeTriangle(&_context, &corner[0].x, &corner[1].x, &corner[2].x,
                            isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *_solid, 2);
    }

    std::vector<int> StretchFrom(int start, std::vector<bool>& isSeen) const {
        std::vector<int> stretch{start};
        isSeen[start] = true;
        // The list is both queue and result: it grows while the loop runs, so the size is read
        // again each time and no iterator is kept.
        for (std::size_t i = 0; i < stretch.size(); ++i) {
            const unsigned short* neighbours =
                _polygons->polys + (2 * stretch[i] + 1) * CORNERS_A_POLYGON;
            for (const int neighbour : std::span(neighbours, CORNERS_A_POLYGON)) {
                // An edge without a neighbour holds 0xffff, which this comparison skips as well.
                if (neighbour >= _polygons->npolys || isSeen[neighbour]) continue;
                isSeen[neighbour] = true;
                stretch.push_back(neighbour);
            }
        }
        return stretch;
    }

    // Must stay above `_height` and `_climb`: members are initialised in the order they are
    // declared, and those two read it.
    NavMeshSettings _settings;
    int _height = InCellHeights(_settings.AgentHeight);
    int _climb = InCellHeights(_settings.MaxClimb);
    rcContext _context{false};
    Owned<rcHeightfield> _solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

std::shared_ptr<dtNavMesh> BakeNavMesh(const std::vector<Vector3>& ground,
                                       const std::vector<Vector3>& obstacles,
                                       const NavMeshSettings& settings) {
    Baker baker(settings);
    baker.Rasterize(ground, obstacles);
    baker.BuildPolygons();
    baker.FlagLargestStretch();
    return baker.Finish();
}

} // namespace Vornhal
