/*
 * Runs full-screen passes from one target to another: a single grading pass with optional haze,
 * and a blur that bounces between two smaller targets. Each pass makes its program current, sets
 * uniforms, binds its source to unit 0 and its destination as target, then covers the screen.
 * Depth is ignored and blending is off, so a pass replaces what was there.
 */
#include "Engine/Rendering/ScreenEffects.h"

namespace Vornhal {

void DrawFinished(GpuCache& cache, const FrameView& view, const Camera& camera,
                  const Gl::Target& picture, const Gl::Target& destination) {
    const PostProcessProfile& profile = view.Profile;
    // An alpha of 0 means no haze, and then the variant without depth reads is used.
    const bool hasHaze = camera.HasDepthTexture() && profile.Haze.A > 0;
    Gl::Program& program = cache.UseProgram(hasHaze ? "finish HAZE" : "finish");
    program.Set("uSaturation", profile.Saturation);
    program.Set("uContrast", profile.Contrast);
    program.Set("uVignette", profile.Vignette);
    if (hasHaze) {
        picture.Depths().Bind(1);
        program.Set("uDepths", 1);
        program.Set("uPlanes", Vector2(camera.NearPlane(), camera.FarPlane()));
        program.Set("uHaze", Vector4(Rgb(profile.Haze) * view.Sun.Daylight, profile.Haze.A));
    }
    picture.Colors().Bind(0);
    destination.Bind();
    Gl::State().Apply();
    Gl::DrawScreen();
}

void DrawBlurred(GpuCache& cache, const BlurSettings& settings, const Gl::Target& picture,
                 const Gl::Target& destination) {
    const auto pass = [&](const char* variant, float spread, const Gl::Target& from,
                          const Gl::Target& to) {
        cache.UseProgram(variant).Set("_Parameter", Vector4(spread, -spread, 0, 0));
        from.Colors().Bind(0);
        to.Bind();
        Gl::DrawScreen();
    };

    // The mask keeps the shift within 0 to 31. With a shift of 1, a picture of 1920 by 1080 is
    // blurred at 960 by 540 and a BlurSize of 3 becomes 1.5; a side that would shrink to 0 stays
    // at 1.
    const int shift = settings.Downsample & 31;
    const float spread = std::ldexp(settings.BlurSize, -shift);
    const glm::ivec2 size = glm::max(picture.Size() >> shift, 1);
    const Gl::Target blurred(size, Gl::Target::Kind::Color);
    const Gl::Target halfway(size, Gl::Target::Kind::Color);

    Gl::State().Apply();
    pass("blur REDUCE", spread, picture, blurred);
    // A target cannot be read while it is drawn into, hence the detour through halfway. Each round
    // ends in blurred and spreads one further than the last: 1.5, 2.5 and so on.
    for (int i = 0; i < settings.BlurIterations; ++i) {
        pass("blur VERTICAL", spread + i, blurred, halfway);
        pass("blur HORIZONTAL", spread + i, halfway, blurred);
    }
    blurred.CopyTo(destination);
}

} // namespace Vornhal
