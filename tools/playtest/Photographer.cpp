#include "playtest/Photographer.h"

#include "Engine/Ui/LayoutFaults.h"
#include "Engine/Ui/PointerTarget.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal::Playtest {
namespace {

constexpr float LOOK_INTERVAL = 0.15f;
/// A screen that lasts, such as a story, is pictured again after this long.
constexpr float REPEAT_INTERVAL = 4;
constexpr int MOST_SHOTS_OF_A_SIGHT = 5;

} // namespace

Photographer::Photographer(Device& device, std::filesystem::path folder)
    : _device(device), _window(device.GetRuntime()), _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

void Photographer::Look(float delta) {
    _sinceLastShot += delta;
    if ((_untilNextLook -= delta) > 0 || !_device.CurrentScene()) return;
    _untilNextLook = LOOK_INTERVAL;

    const Runtime::Scope scope(_device.GetRuntime());
    const std::string sight = Describe();
    if (std::exchange(_lastSight, sight) != sight) return;
    int& shots = _shotsBySight[sight];
    if (shots > 0 && (shots == MOST_SHOTS_OF_A_SIGHT || _sinceLastShot < REPEAT_INTERVAL)) return;
    ++shots;
    Shoot();
}

std::string Photographer::Describe() {
    std::string sight;
    for (const auto& scene : Use<SceneManager>().Scenes()) sight += scene->Path();
    for (const Ui::Shown& shown : Use<Ui>().ShownBoxes()) {
        const auto* target = shown.Item->Owner().GetComponent<PointerTarget>();
        if (target && target->AcceptsInput()) sight += target->Owner().Name();
    }
    return sight;
}

void Photographer::Shoot() {
    _sinceLastShot = 0;
    std::string name =
        fmt::format("{:03}-{}.png", ++_count, Use<SceneManager>().Scenes().back()->Path());
    std::ranges::replace(name, '/', '-');
    _window.Capture().SavePng(_folder / name);
    for (const std::string& fault : FindLayoutFaults(Use<Ui>()))
        Log::Warning("{}: {}", name, fault);
}

} // namespace Vornhal::Playtest
