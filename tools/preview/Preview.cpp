/*
 * Renders one picture off screen and saves it as a PNG. Run sets up a runtime and a small studio
 * scene with a sun and a camera, then lets DrawSheet fill the picture if models were asked for,
 * and DrawScenes otherwise. Both use the studio's Eye, and reach the services through the current
 * runtime, so Run's scope has to be open before either is called.
 */
#include "preview/Preview.h"

#include <chrono>

#include "App/Application.h"
#include "Engine/Meshes/ModelLibrary.h"
#include "Engine/Platform/OffscreenWindow.h"
#include "Engine/Scene/MethodCall.h"
#include "Engine/Scene/SceneManager.h"
#include "preview/Services.h"

namespace Vornhal::Preview {
namespace {

constexpr float FRAME = 1.f / 60;

/// A sun and a camera for whatever brings none of its own.
constexpr auto STUDIO = R"(
children:
  - { name: Sun, rotation: [50, 40, 0], components: [Light] }
  - name: Eye
    components:
      - Camera: { background: "#a9c4d6", nearPlane: 0.5 }
      - EnableDepthTexture
)";

// The rotation has to come first, as Forward follows from it. The eye then backs away from the
// point along its own line of sight, so a positive pitch puts it above.
void Aim(SceneObject& eye, Vector3 look, float distance, float pitch, float yaw) {
    eye.SetRotation(Math::Euler({pitch, yaw, 0}));
    eye.SetPosition(look - eye.Forward() * distance);
}

void UseQuality(SceneObject& eye, const std::string& quality) {
    const auto profile =
        Use<Assets>().Load<PostProcessProfile>(PostProcessProfile::FOLDER + quality);
    eye.AddComponent<PostProcessVolume>().SetProfile(profile);
}

// Names come in the order of the patterns, and one that fits two patterns is listed twice.
std::vector<std::string> MatchModels(const std::vector<std::string>& patterns) {
    ModelLibrary& library = Use<ModelLibrary>();
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        const std::size_t before = names.size();
        for (const std::string& name : library.List(ModelLibrary::Name(pattern).File)) {
            if (name.starts_with(pattern)) names.push_back(name);
        }
        // Checked for each pattern, so that a misspelt one is not hidden by the others' matches.
        // It also means that a sheet has at least one model, which the clamp and the divisions in
        // DrawSheet need.
        if (names.size() == before) throw DataError(fmt::format("There is no model '{}'", pattern));
    }
    return names;
}

/// Each model from its front, filling a cell of its own. Their names are printed in reading order.
Bitmap DrawSheet(const Options& options, SceneObject& studio, OffscreenWindow& window) {
    const std::vector<std::string> names = MatchModels(options.Models);
    Bitmap sheet(options.Size[0], options.Size[1]);
    const int count = names.size();
    // Aims at roughly square cells. Seven models on 1280x720 give sqrt(3.94), so 2 rows, then (7 +
    // 1) / 2 = 4 columns and cells of 320x360, the last one left empty.
    const int rows =
        std::clamp(Math::RoundToInt(std::sqrt(1.f * count * sheet.Height / sheet.Width)), 1, count);
    const int columns = (count + rows - 1) / rows;
    const glm::ivec2 cell(sheet.Width / columns, sheet.Height / rows);
    // The loop below copies a whole cell out of each capture, so the screen must have the cell's
    // size by then.
    Runtime::Current().ScreenSize.SetValue(cell);

    // Every model is shown at one size, which suits the sun's shadow map.
    constexpr float RADIUS = 15;
    // 49.5 for a square or wide cell. A tall one moves the eye back in proportion: 320x360 gives
    // 49.5 * 1.125, about 55.7.
    const float distance = 3.3f * RADIUS * std::max(1.f, 1.f * cell.y / cell.x);
    const float yaw = options.Yaw.value_or(205);
    Aim(*studio.Find("Eye"), {}, distance, options.Pitch.value_or(22), yaw);
    // Turns with the eye, so the light keeps the same angle to the view whatever the yaw.
    studio.Find("Sun")->SetRotation(Math::Euler({50, yaw + 40, 0}));
    MeshRenderer& renderer = studio.CreateChild("Model").AddComponent<MeshRenderer>();
    for (int i = 0; i < count; ++i) {
        renderer.SetModel(names[i]);
        const Mesh& mesh = *renderer.GetMesh();
        fmt::print("row {}, column {}: {} ({} triangles)\n", i / columns + 1, i % columns + 1,
                   names[i], mesh.Indices.size() / 3);
        renderer.Owner().SetLocalScale(Vector3(RADIUS / mesh.Radius));
        // The centre is scaled like the mesh, to bring it to the origin, where the eye looks. With
        // radius 3 and centre (0, 2, 0), the scale is 5 and the position (0, -10, 0).
        renderer.Owner().SetPosition(-mesh.Centre * RADIUS / mesh.Radius);

        const Bitmap picture = window.Capture();
        for (int y = 0; y < cell.y; ++y) {
            std::copy_n(&picture.At(0, y), cell.x,
                        &sheet.At(i % columns * cell.x, i / columns * cell.y + y));
        }
    }
    return sheet;
}

void PrintFrameTime(int frames, OffscreenWindow& window) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        Runtime::Current().Step(FRAME);
        // The clock starts after the step, so the game's own update is not part of the time.
        const auto start = std::chrono::steady_clock::now();
        window.Draw();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::size_t triangles = 0;
    Use<Roster<MeshRenderer>>().ForEach(
        [&](MeshRenderer& mesh) { triangles += mesh.GetMesh()->Indices.size() / 3; });
    // Sorted, the middle entry is the median and the first the best; of 4 frames, it takes the
    // third. There must be at least one frame, which the caller checks.
    std::ranges::sort(times);
    fmt::print("{} triangles; {:.1f} ms a frame, {:.1f} at best\n", triangles, times[frames / 2],
               times[0]);
}

Bitmap DrawScenes(const Options& options, Scene& studio, OffscreenWindow& window) {
    Assets& assets = Use<Assets>();
    // Prefabs and calls go to the scene loaded last, or to the studio if there is none.
    Scene* last = &studio;
    for (const std::string& scene : options.Scenes) last = &Use<SceneManager>().LoadNow(scene);
    for (const std::string& prefab : options.Prefabs) {
        last->Instantiate(Read<Prefab>(DataNode::Parse(prefab, "--prefab"), {assets}));
    }
    for (const std::string& call : options.Calls) {
        Read<MethodCall>(DataNode::Parse(call, "--call"), {assets, &last->Root()})();
    }
    // A part of a frame counts as a whole one: 0.02 seconds take two steps, and 0 takes none.
    for (float time = 0; time < options.Seconds; time += FRAME) Runtime::Current().Step(FRAME);

    SceneObject& eye = *studio.Root().Find("Eye");
    const auto [x, y, z] = options.Look;
    // With the defaults, the eye stands about 8 above the origin and 9 behind it.
    Aim(eye, {x, y, z}, options.Distance.value_or(12), options.Pitch.value_or(42),
        options.Yaw.value_or(0));
    // Activating the eye afresh, after the scenes have loaded, lets its camera take over from
    // theirs.
    if (options.Distance) {
        eye.SetActive(false);
        eye.SetActive(true);
    }
    // Timing steps the scene too, so with 60 frames the picture shows it a second later.
    if (options.TimedFrames > 0) PrintFrameTime(options.TimedFrames, window);
    return window.Capture();
}

} // namespace

bool Run(const Options& options) {
    // Declared before the runtime, whose log listener keeps a reference to it. Warnings are
    // printed but leave it true.
    bool isClean = true;
    Runtime runtime({.AssetFolders = {SOURCE_DIR "/assets", BUILT_ASSETS},
                     .Seed = 1,
                     .ScreenSize = {options.Size[0], options.Size[1]},
                     .LogListener = [&](LogLevel level, const std::string& text) {
                         if (level != LogLevel::Info) fmt::print(stderr, "{}\n", text);
                         isClean &= level != LogLevel::Error;
                     }});
    const Runtime::Scope scope(runtime);
    RegisterAllTypes(runtime.Use<TypeRegistry>());
    Preferences::SetString("CurrentLanguage", options.Language);

    OffscreenWindow window(runtime);
    // Defined under the scenes folder, where the load by the name "studio" looks for it.
    runtime.Use<Assets>().Define("scenes/studio", STUDIO);
    Scene& studio = runtime.Use<SceneManager>().LoadApplication("studio", BindServices);
    UseQuality(*studio.Root().Find("Eye"), options.Quality);
    const Bitmap picture = options.Models.empty() ? DrawScenes(options, studio, window)
                                                  : DrawSheet(options, studio.Root(), window);
    picture.SavePng(options.File);
    return isClean;
}

} // namespace Vornhal::Preview
