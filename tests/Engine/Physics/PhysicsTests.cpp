/*
 * Asks the physics for ray hits and sphere overlaps in a scene of one mesh, one box and one
 * capsule, whose answers follow from their sizes. The second half moves one object and switches
 * another off, then asks again without stepping a frame, so queries must take up such changes by
 * themselves.
 */
#include "Engine/Physics/Physics.h"

#include "Support/Engine/Slab.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

TEST(Physics, QueriesFollowLayersMovesAndActivity) {
    TestRuntime runtime;
    Use<TypeRegistry>().Add<Slab, BoxCollider, CapsuleCollider, MeshCollider>();
    SceneObject& root = runtime
                            .LoadScene(R"(
        children:
          - { name: Ground, layer: Terrain, scale: 20, components: [Slab, MeshCollider] }
          - { name: Crate, position: [5, 0, 0], scale: 2, components: [BoxCollider] }
          - name: Walker
            layer: People
            components: [CapsuleCollider: { center: [0, 1, 0], height: 2 }])")
                            .Root();
    auto& physics = Use<Physics>();
    // Drops a ray from a height of 50 and gives the height of what it hits first, or -99 for a
    // miss.
    const auto heightAt = [&](float x, const LayerMask& layers = {}) {
        const auto hit = physics.RayCast({{x, 50, 0}, -Math::UP}, 500, layers);
        return hit ? hit->Point.y : -99;
    };

    EXPECT_NEAR(heightAt(0), 2, 0.05);
    EXPECT_NEAR(heightAt(0, {"Terrain"}), 0, 0.05);
    EXPECT_NEAR(heightAt(5.9f), 1, 0.05);
    EXPECT_EQ(heightAt(11), -99);
    // From this centre the ground is 1 away and the crate's side, at x = 4, is 2 away. The
    // capsule's axis is also 2 away, so its radius decides between the reaches of 1.6 and 1.4
    // below.
    EXPECT_EQ(physics.OverlapSphere({2, 1, 0}, 2.5f).size(), 3u);
    EXPECT_EQ(physics.OverlapSphere({2, 1, 0}, 1.6f, {"People"}).size(), 1u);
    EXPECT_EQ(physics.OverlapSphere({2, 1, 0}, 1.4f, {"People"}).size(), 0u);

    root.Find("Walker")->SetPosition({-3, 0, 0});
    root.Find("Crate")->SetActive(false);
    EXPECT_NEAR(heightAt(-3), 2, 0.05);
    EXPECT_NEAR(heightAt(5), 0, 0.05);
}

} // namespace
} // namespace Vornhal
