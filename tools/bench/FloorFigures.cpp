#include "Engine/Data/Assets.h"
#include "Engine/Platform/GlSurface.h"
#include "Engine/Rendering/FlatPass.h"
#include "bench/Bench.h"

namespace Vornhal::Bench {

/// The least that a frame can cost on this machine: a clear, and one quad over all of it.
void MeasureFloor() {
    constexpr int FRAMES = 300;
    Runtime runtime(DeviceOptions());
    const GlSurface surface;
    GpuCache cache(runtime.Use<Assets>());
    FlatPass flat(cache);
    const Gl::Target screen(runtime.ScreenSize.Value(), Gl::Target::Kind::ColorAndDepth);
    FlatList quad;
    quad.AddPicture({}, Math::RIGHT, Math::UP, {0.2f, 0.5f, 0.8f, 1}, {});

    std::vector<double> samples;
    samples.reserve(FRAMES);
    for (int frame = 0; frame < FRAMES; ++frame) {
        samples.push_back(MillisecondsOf([&] {
            screen.Bind();
            Gl::Clear({});
            flat.Draw(quad, Matrix(1), {});
            Gl::Finish();
        }));
    }
    Report("frame_floor_ms", Median(samples), "ms");
}

} // namespace Vornhal::Bench
