/*
 * Builds one jittered grid of triangles in the constructor and draws it with the sea's program in
 * each call of Draw. The grid is flat and holds no place of its own: the sea's position, the time
 * and the wave height go to the shader as uniforms. A map of the shore is kept as a texture and
 * made again when another sea is drawn.
 */
#include "Engine/Rendering/SeaPass.h"

#include "Engine/Core/Time.h"
#include "Engine/Meshes/Dice.h"

namespace Vornhal {
namespace {

constexpr int CELLS = 40;
/// The cells are even out to about here, and then grow quickly.
constexpr float NEAR_REACH = 75;
constexpr float HORIZON_DISTANCE = 650;

} // namespace

SeaPass::SeaPass() : _surface(sizeof(Vector2), {{Gl::Geometry::Attribute::Kind::Float, 2, 0}}) {
    Dice dice(1);
    std::vector<Vector2> corners;
    std::vector<std::uint32_t> indices;
    for (int z = 0; z <= CELLS; ++z) {
        for (int x = 0; x <= CELLS; ++x) {
            const Vector2 jitter{dice.Spread(0.3f), dice.Spread(0.3f)};
            const Vector2 share = (Vector2(x, z) + jitter) * (2.f / CELLS) - 1.f;
            // This is 0 at the middle of the grid and 1 on its border. It leaves out the jitter,
            // so the steep power below does not magnify it.
            const float outwards =
                std::max(std::abs(x * 2.f / CELLS - 1), std::abs(z * 2.f / CELLS - 1));
            // Halfway out the power is about 0.00006 and the factor stays near 75; at 0.9 it is
            // about 268, and on the border 75 + 845 = 920, well past the horizon distance.
            corners.push_back(share *
                              (NEAR_REACH + 1.3f * HORIZON_DISTANCE * std::pow(outwards, 14.f)));
            // Corners of the last row and column close the cells before them but begin none.
            if (x == CELLS || z == CELLS) continue;

            // A facet takes its shade from its last corner, so neighbours end on different ones.
            const std::uint32_t a = z * (CELLS + 1) + x, b = a + CELLS + 1, c = b + 1, d = a + 1;
            indices.insert(indices.end(), {c, a, b, a, c, d});
        }
    }
    _surface.Fill(corners, indices);
}

void SeaPass::Draw(const FrameView& view, const ShadowMap& shadows, Sea& sea, Color horizon) {
    // Mapping the shore happens once for a sea, not in each frame.
    if (_mapped != &sea) {
        _mapped = sea;
        _shore = Gl::Texture(glm::ivec2(Sea::SHORE_MAP_PIXELS), Gl::Texture::Format::Red,
                             sea.MapShore().data());
    }
    Gl::State{.DepthMode = Gl::State::Depth::TestAndWrite}.Apply();
    Gl::Program& program = shadows.UseReceiver("sea", view);
    // Unit 0 is free for this, since UseReceiver puts the shadow map on unit 1.
    _shore.Bind(0);
    program.Set("uTime", Time::Now());
    program.Set("uCentre", sea.Owner().Position());
    program.Set("uShoreMapSize", Sea::SHORE_MAP_SIZE);
    program.Set("uHorizonDistance", HORIZON_DISTANCE);
    program.Set("uWaveHeight", sea.WaveHeight);
    program.Set("uShallow", Rgb(sea.Shallow) * view.Sun.Daylight);
    program.Set("uDeep", Rgb(sea.Deep) * view.Sun.Daylight);
    program.Set("uFoam", Rgb(sea.Foam) * view.Sun.Daylight);
    program.Set("uHorizon", Rgb(horizon) * view.Sun.Daylight);
    _surface.Draw();
}

} // namespace Vornhal
