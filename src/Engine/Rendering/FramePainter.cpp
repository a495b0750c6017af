/*
 * Paints one frame: the current camera's world first, then the interface over it. `PaintCamera`
 * sets up a chain of targets, from samples through the raw and finished pictures to the screen,
 * and a stage that is not needed is simply the same target as the next one. `PaintWorld` fills the
 * first of them, with opaque things before blended ones.
 */
#include "Engine/Rendering/FramePainter.h"

#include "Engine/Rendering/MeshPass.h"
#include "Engine/Rendering/ScreenEffects.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal {
namespace {

using Kind = Gl::Target::Kind;

PostProcessProfile CurrentProfile() {
    const PostProcessVolume* volume = PostProcessVolume::Current();
    return volume && volume->Profile() ? *volume->Profile() : PostProcessProfile();
}

} // namespace

FramePainter::FramePainter(Runtime& runtime)
    : _runtime(runtime), _cache(runtime.Use<Assets>()), _flat(_cache), _shadows(_cache) {}

void FramePainter::Paint(const Gl::Target& screen) {
    const Runtime::Scope scope(_runtime);
    const DrawList interface = _runtime.Use<Ui>().Draw();
    const Camera* camera = Camera::Current();
    // An interface that hides the whole screen spares the world's drawing, unless the camera also
    // has a render texture to fill.
    if (camera && (camera->Target() || !interface.CoversScreen)) {
        PaintCamera(*camera, screen);
    } else {
        screen.Bind();
        Gl::Clear(Color::BLACK.ToVector());
    }
    screen.Bind();
    _flat.Draw(interface, screen.Size());
    // Comes last, when every draw of the frame has already asked the cache for what it needs.
    _cache.DropUnused();
}

void FramePainter::PaintCamera(const Camera& camera, const Gl::Target& screen) {
    const FrameView view(camera, Light::Current(), CurrentProfile());
    const glm::ivec2 size = screen.Size();
    // The window cannot be read as a texture, so a captured picture takes a detour.
    const Gl::Target& shown =
        camera.Target() ? _cache.Scratch("captured", size, Kind::ColorAndDepth) : screen;
    // With no capture, finish or antialiasing, `shown`, `raw` and `drawn` all refer to `screen`,
    // and the world is drawn straight into it. The comparisons of addresses below then skip every
    // copy.
    const Gl::Target& raw =
        view.Profile.NeedsFinish() ? _cache.Scratch("raw", size, Kind::ColorAndDepth) : shown;
    const Gl::Target& drawn =
        view.Profile.IsAntiAliased ? _cache.Scratch("samples", size, Kind::Multisampled) : raw;

    PaintWorld(view, camera, drawn);
    // Resolves the samples. The depths are copied only when the camera offers them and the haze is
    // visible.
    if (&drawn != &raw) drawn.CopyTo(raw, camera.HasDepthTexture() && view.Profile.Haze.A > 0);
    if (&raw != &shown) DrawFinished(_cache, view, camera, raw, shown);
    if (&shown == &screen) return;

    const Gl::Target& target = _cache.TargetOf(camera.Target(), size);
    if (camera.TargetBlur()) {
        DrawBlurred(_cache, *camera.TargetBlur(), shown, target);
    } else {
        shown.CopyTo(target);
    }
    // The screen gets the sharp picture, even when the render texture gets a blurred one.
    shown.CopyTo(screen);
}

void FramePainter::PaintWorld(const FrameView& view, const Camera& camera,
                              const Gl::Target& target) {
    using Depth = Gl::State::Depth;
    // Posed once, then shared by the shadows, both mesh passes and the blob shadows.
    const std::vector<PosedMesh> meshes = PoseMeshes();
    _shadows.Update(view, meshes);

    const Sky* sky = Sky::Current();
    const Color horizon = sky ? sky->Horizon : camera.Background();
    target.Bind();
    // Scaled by daylight just as the dome is, so that the two match at the horizon.
    Gl::Clear({Rgb(horizon) * view.Sun.Daylight, 1});
    DrawOpaqueMeshes(view, _shadows, meshes);
    if (Sea* sea = Sea::Current()) _sea.Draw(view, _shadows, *sea, horizon);
    // The most pixels are now waiting. A software rasteriser fills them on its other threads while
    // this one goes on with the sky, the billboards and the interface.
    Gl::Flush();
    if (sky) {
        // Drawn after the opaque meshes, so the depth test rejects the sky behind them. At 0.9 of
        // the far plane, or 900 for a plane at 1000, the dome is not clipped away.
        const FlatList dome = Billboards::SkyDome(view, *sky, 0.9f * camera.FarPlane());
        _flat.Draw(dome, view.WorldToClip, {.DepthMode = Depth::Test});
    }
    DrawSeeThroughMeshes(view, _shadows, meshes);
    _flat.Draw(_billboards.InWorld(view, meshes), view.WorldToClip,
               {.DepthMode = Depth::Test, .Blends = true});
    _flat.Draw(Billboards::OnTop(view), view.WorldToClip, {.Blends = true});
}

std::vector<PosedMesh> FramePainter::PoseMeshes() {
    std::vector<PosedMesh> meshes;
    _runtime.Use<Roster<MeshRenderer>>().ForEach([&](MeshRenderer& renderer) {
        Log::Guarded([&] {
            PosedMesh mesh(renderer, _cache);
            // A mesh with no radius is left out of every later pass.
            if (mesh.Radius > 0) meshes.push_back(std::move(mesh));
        });
    });
    return meshes;
}

} // namespace Vornhal
