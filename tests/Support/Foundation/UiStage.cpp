/*
 * Gives widget tests an application scene that holds the localization, loop, coroutine and blur
 * services, and puts the widgets under test on a canvas in a separate scene. Get resolves from the
 * application scene.
 */
#include "Support/Foundation/UiStage.h"

#include "Engine/EngineTypes.h"
#include "Foundation/Blur/BlurHolder.h"
#include "Foundation/FoundationTypes.h"
#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Foundation/Loop/LoopManager.h"

namespace Vornhal {
namespace {

// Semicolons part the columns: the key comes first, then one text per language, so "menu.play" is
// "WWWW" in "uitest".
constexpr auto TEXTS =
    ";en;uitest;de\n"
    "language;English;UITest;Deutsch\n"
    "menu.play;Play;WWWW;Spielen\n";

} // namespace

UiStage::UiStage() {
    RegisterEngineTypes(Use<TypeRegistry>());
    RegisterFoundationTypes(Use<TypeRegistry>());
    Use<Assets>().Define("scenes/stage", "name: Stage");
    _application = &Use<SceneManager>().LoadApplication("stage", [](Container& services) {
        services.Bind<LocalizationManager>([] {
            return LocalizationManager(std::vector{Sheet{"texts", TEXTS}});
        });
        services.Bind<UpdateLoopManager>();
        services.Bind<CoroutineDispatcher>();
        services.Bind<BlurHolder>();
    });
}

Scene& UiStage::Show(const std::string& objects, const Scene::Bindings& bindings) {
    // Doubled braces are literal ones to fmt: the objects "{name: A}" give "{prefab: ui/canvas,
    // children: [{name: A}]}".
    return runtime.LoadScene(fmt::format("{{prefab: ui/canvas, children: [{}]}}", objects),
                             bindings);
}

} // namespace Vornhal
