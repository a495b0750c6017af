// Draws a scene, a prefab or a sheet of models into a PNG file. docs/art.md has examples.

#include <CLI/CLI.hpp>

#include "preview/Preview.h"

// Turns the command line into Options and hands them to Run, whose result becomes the exit code.
// An option left out keeps its default; distance and the angles stay empty instead, because a
// sheet and a scene fill them in differently. Exceptions from the body end in the handler, which
// prints them and reports failure.
int main(int argc, char** argv) try {
    Vornhal::Preview::Options options;
    CLI::App app("Draws a scene, a prefab or a sheet of models into a PNG file.");
    app.add_option("--scene", options.Scenes, "Scenes to load, in order");
    app.add_option("--prefab", options.Prefabs,
                   "Prefabs to put in; each a name, or YAML in braces");
    app.add_option("--models", options.Models,
                   "Models for a sheet, or the beginnings of their names");
    app.add_option("--call", options.Calls,
                   "Calls to make first, such as 'Rain:ParticleSystem.Play'");
    app.add_option("--seconds", options.Seconds, "Time to let pass");
    app.add_option("--look", options.Look, "The point that the camera looks at")->delimiter(',');
    app.add_option("--distance", options.Distance,
                   "From that point; with none, a scene's own camera is used");
    app.add_option("--pitch", options.Pitch, "Degrees downwards");
    app.add_option("--yaw", options.Yaw, "Degrees clockwise from looking along z");
    // The delimiter splits one word in two, so 640x480 gives a width of 640 and a height of 480.
    app.add_option("--size", options.Size, "WxH")->delimiter('x');
    app.add_option("--quality", options.Quality)->check(CLI::IsMember({"basic", "high"}));
    app.add_option("--language", options.Language);
    app.add_option("--time", options.TimedFrames, "Print the median time of this many frames");
    app.add_option("-o,--out", options.File)->required();
    // Returns from main by itself on --help or bad arguments, so these do not reach the handler
    // below.
    CLI11_PARSE(app, argc, argv);
    return Vornhal::Preview::Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& exception) {
    fmt::print(stderr, "preview: {}\n", exception.what());
    return EXIT_FAILURE;
}
