/*
 * Builds the island's walkable mesh from its prefab data and checks both sides of it: the marked
 * spots must lie on it, and solid or wet places must not. The markers are read straight from the
 * data files, so a new one is checked without a change here.
 */
#include "Common/Island/WayPoint.h"
#include "Engine/EngineTypes.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

/// The bare island, without what needs the services of a running game.
class IslandMap : public testing::Test {
protected:
    // Parts that are prefabs themselves are left out, and the rest are put into a new node. Its
    // key is borrowed from a small parsed text, because entries need a node as their key.
    IslandMap() {
        RegisterEngineTypes(Use<TypeRegistry>());
        std::vector<DataNode> parts = Children("island");
        std::erase_if(parts, [](const DataNode& part) { return part.Find("prefab") != nullptr; });
        const DataNode text = DataNode::Parse("children: []", "test");
        const DataNode bare = text.WithEntries({{text.Entries()[0].Key, text.WithItems(parts)}});
        runtime.LoadScene("name: Bare").Instantiate(Read<Prefab>(bare, {Use<Assets>()}));
    }

    static const std::vector<DataNode>& Children(const std::string& prefab) {
        return Use<Assets>().Data("prefabs/island/" + prefab).Require("children").Items();
    }

    /// The mesh is all of one piece, so whatever is on it can be walked to.
    static void ExpectOnTheMesh(const DataNode& marker) {
        const auto spot = Read<Vector3>(marker.Require("position"), {Use<Assets>()});
        const auto nearest = NavMeshSurface::Current()->SamplePosition(spot, 5);
        // This leaves only the helper, not the test, so the other markers are still checked. It
        // also guards the dereference below.
        ASSERT_TRUE(nearest) << marker.Where();
        // The search reaches 5 units so that the message can say where the mesh is, but only 0.4
        // is allowed.
        EXPECT_LT(glm::distance(*nearest, spot), 0.4f)
            << fmt::format("{} is nearest to {:.1f}, {:.1f}, {:.1f}", marker.Where(), nearest->x,
                           nearest->y, nearest->z);
    }

    TestRuntime runtime;
};

TEST_F(IslandMap, EverySpotOfEveryWayPointCanBeWalkedTo) {
    std::vector<WayPoint> marked;
    for (const DataNode& wayPoint : Children("wayPoints")) {
        marked.push_back(Read<WayPoint>(wayPoint.Require("name"), {Use<Assets>()}));
        for (const DataNode& spot : wayPoint.Require("children").Items()) ExpectOnTheMesh(spot);
    }
    // Each way point must be marked exactly once: a missing or a doubled one fails.
    EXPECT_THAT(marked, testing::UnorderedElementsAreArray(EnumValues<WayPoint>()));

    for (const DataNode& spawnPoint : Children("spawnPoints")) ExpectOnTheMesh(spawnPoint);
    for (const DataNode& place : Children("places")) {
        const float height = Read<Vector3>(place.Require("position"), {Use<Assets>()}).y;
        // Places this low or high need not be reached on foot. One at -2 is skipped, while one at
        // exactly 10 is still checked.
        const bool isAtSeaOrOnTheSummit = height <= -2 || height > 10;
        if (!isAtSeaOrOnTheSummit) ExpectOnTheMesh(place);
    }
}

TEST_F(IslandMap, NobodyWalksThroughAHouseAPropThePondOrTheSea) {
    // No mesh may come within 1 unit of these spots, so each must lie well inside its obstacle.
    for (const Vector3& spot :
         {Vector3(0, 0, 7.6f), {-31, 0, -10}, {0, 0, -9}, {0.5f, 0, 20}, {0, -2.5f, -35}}) {
        EXPECT_FALSE(NavMeshSurface::Current()->SamplePosition(spot, 1))
            << spot.x << ", " << spot.z;
    }
}

} // namespace
} // namespace Vornhal
