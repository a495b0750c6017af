/*
 * Turns blob shadows, particles and sprites into quads for one view, gathers line strips beside
 * them, and builds the sky dome. `InWorld` appends everything to one list in the order in which it
 * will be blended, while `OnTop` makes a separate list of the sprites marked for it. Shadows,
 * particles and sprites all end in `FlatList::AddPicture`, which takes a centre and two
 * half-extents, so facing the camera is only a matter of which vectors are passed. Pictures travel
 * with the quads as shared bitmaps.
 */
#include "Engine/Rendering/Billboards.h"

#include "Engine/Rendering/LineStrip.h"

namespace Vornhal {
namespace {

constexpr Color BLOB_COLOR{0.05f, 0.12f, 0.25f, 0.38f};
/// Clear of paths and paving.
constexpr float BLOB_LIFT = 0.1f;
constexpr int PARTICLE_PIXELS = 64;

/// A white disc whose edge fades over this share of its radius.
std::shared_ptr<const Bitmap> MakeDisc(float edge) {
    constexpr int SIZE = 48;
    auto disc = std::make_shared<Bitmap>(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Maps pixels 0 to 47 onto -1 to 1, so the disc touches the borders. In the corners
            // `out` is about 1.41, and smoothstep turns the negative remainder into 0.
            const float out = glm::length(Vector2(x, y) * (2.f / (SIZE - 1)) - 1.f);
            const auto cover = static_cast<std::uint8_t>(255 * glm::smoothstep(0.f, edge, 1 - out));
            // All four channels carry the cover because tints and pictures are premultiplied. With
            // an edge of 0.5, a pixel three quarters of the way out gets half cover, 127.
            disc->At(x, y) = {cover, cover, cover, cover};
        }
    }
    return disc;
}

float Aspect(const Sprite& sprite) {
    return sprite.Size().x / sprite.Size().y;
}

std::shared_ptr<const Bitmap> Rasterize(const Sprite& sprite, int height) {
    // A very narrow sprite would round to a width of 0, so one pixel is the least.
    return sprite.Rasterize(std::max(1, Math::RoundToInt(height * Aspect(sprite))), height);
}

void AddSprite(FlatList& list, const FrameView& view, const SpriteRenderer& renderer) {
    const Matrix& toWorld = renderer.Owner().WorldMatrix();
    const Vector3 centre = toWorld[3];
    const float half = renderer.Height() / 2;
    // A sprite that faces the camera takes its directions from the view, but still its scale from
    // the lengths of its matrix columns. Otherwise the columns supply both.
    const Vector3 right =
        renderer.FacesCamera() ? view.Right * glm::length(toWorld[0]) : Vector3(toWorld[0]);
    const Vector3 up =
        renderer.FacesCamera() ? view.Up * glm::length(toWorld[1]) : Vector3(toWorld[1]);

    // Drawn at the next power of two above its size on screen, it stays sharp without shimmering.
    const float pixels = view.PixelsHigh(centre, renderer.Height() * glm::length(up));
    // This also drops sprites behind the camera, for which `PixelsHigh` returns 0.
    if (pixels < 1) return;
    // 100 pixels give a height of 128. The limits are powers of two themselves, so the result
    // stays within 32 to 256.
    const int height = std::bit_ceil(static_cast<unsigned>(std::clamp(pixels, 32.f, 256.f)));
    list.AddPicture(centre, right * half * Aspect(renderer.GetSprite()), up * half,
                    Premultiplied(renderer.GetColor()), Rasterize(renderer.GetSprite(), height));
}

void AddSprites(FlatList& list, const FrameView& view, bool onTop) {
    std::vector<const SpriteRenderer*> sprites;
    Use<Roster<SpriteRenderer>>().ForEach([&](const SpriteRenderer& sprite) {
        if (sprite.GetSprite() && sprite.IsOnTop() == onTop) sprites.push_back(&sprite);
    });
    // The smallest key is drawn first, so the farthest sprite comes first and nearer ones blend
    // over it. Each step of order counts as half a unit of distance: order 2 at distance 10 gives
    // -9 and is drawn after order 0 at 9.5. Equal keys keep the roster's order.
    std::ranges::stable_sort(sprites, {}, [&](const SpriteRenderer* sprite) {
        return 0.5f * sprite->Order() - glm::distance(sprite->Owner().Position(), view.Eye);
    });
    for (const SpriteRenderer* sprite : sprites) AddSprite(list, view, *sprite);
}

} // namespace

Billboards::Billboards() : _disc(MakeDisc(0.15f)), _softDisc(MakeDisc(0.5f)) {}

FlatList Billboards::SkyDome(const FrameView& view, const Sky& sky, float radius) {
    constexpr int SIDES = 16;
    // The rings lie closest near the horizon, where the colour changes fastest. At 90 degrees the
    // upper corners of each quad meet in one point.
    constexpr std::array ELEVATIONS{0.f, 5.f, 12.f, 22.f, 40.f, 90.f};
    const auto corner = [&](int side, float elevation) {
        const Vector3 direction =
            Math::Euler({-elevation, 360.f * side / SIDES, 0}) * Math::FORWARD;
        // The share of the horizon colour is 1 at elevation 0, about 0.7 at 5 degrees and almost
        // nothing at the zenith.
        const Color color = Color::Lerp(sky.Zenith, sky.Horizon, std::exp(-elevation / 14));
        return FlatList::Vertex{
            view.Eye + direction * radius, {}, {Rgb(color) * view.Sun.Daylight, 1}};
    };

    FlatList dome;
    for (std::size_t ring = 1; ring < ELEVATIONS.size(); ++ring) {
        const float low = ELEVATIONS[ring - 1], high = ELEVATIONS[ring];
        for (int side = 0; side < SIDES; ++side) {
            dome.AddQuad({corner(side, low), corner(side, high), corner(side + 1, high),
                          corner(side + 1, low)});
        }
    }
    return dome;
}

FlatList Billboards::InWorld(const FrameView& view, std::span<const PosedMesh> meshes) const {
    FlatList list;
    for (const PosedMesh& mesh : meshes) {
        if (view.Profile.UsesBlobShadows && mesh.Source->BlobShadow() > 0)
            AddBlobShadow(list, mesh);
    }
    Use<Roster<ParticleSystem>>().ForEach(
        [&](const ParticleSystem& system) { AddParticles(list, view, system); });
    Use<Roster<LineRenderer>>().ForEach(
        [&](const LineRenderer& line) { AddLineStrip(list, line, view.Eye); });
    AddSprites(list, view, false);
    return list;
}

FlatList Billboards::OnTop(const FrameView& view) {
    FlatList list;
    AddSprites(list, view, true);
    return list;
}

void Billboards::AddBlobShadow(FlatList& list, const PosedMesh& mesh) const {
    const Matrix& toWorld = mesh.Source->Owner().WorldMatrix();
    const float radius = mesh.Source->BlobShadow() * glm::length(toWorld[0]);
    // The shadow is spanned by world axes, so it stays level however the mesh is turned. Scaling
    // the whole premultiplied colour by the tint's alpha fades the shadow together with its mesh.
    list.AddPicture(Vector3(toWorld[3]) + Math::UP * BLOB_LIFT, Math::RIGHT * radius,
                    Math::FORWARD * radius, Premultiplied(BLOB_COLOR) * mesh.Source->Tint().A,
                    _softDisc);
}

void Billboards::AddParticles(FlatList& list, const FrameView& view,
                              const ParticleSystem& system) const {
    if (system.Particles().empty()) return;
    const Sprite& sprite = system.GetSprite();
    // One picture serves the whole system, whatever the distance, so its particles can share a
    // batch.
    const DrawList::Texture picture = sprite ? Rasterize(sprite, PARTICLE_PIXELS) : _disc;
    const float aspect = sprite ? Aspect(sprite) : 1;
    const Vector4 light(system.Glows() ? Vector3(1) : view.Sun.Daylight, 1);

    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float half = system.SizeOf(particle) / 2;
        const Vector3 streak = particle.Velocity * system.Stretch() / 2.f;
        // Only the part of the streak that lies across the view can be seen. A particle that flies
        // straight at the eye is not lengthened.
        const Vector2 seen(glm::dot(streak, view.Right), glm::dot(streak, view.Up));
        // Turns the quad's up axis along the visible motion: for motion to the right, `seen` is
        // (1, 0), the angle is -90 degrees and `up` becomes `view.Right`. A stretched particle
        // ignores its own rotation.
        const float angle =
            system.Stretch() > 0 ? std::atan2(-seen.x, seen.y) : glm::radians(particle.Degrees);
        const Vector3 right = view.Right * std::cos(angle) + view.Up * std::sin(angle);
        const Vector3 up = view.Up * std::cos(angle) - view.Right * std::sin(angle);
        list.AddPicture(particle.Position, right * half * aspect, up * (half + glm::length(seen)),
                        Premultiplied(system.ColorOf(particle)) * light, picture);
    }
}

} // namespace Vornhal
