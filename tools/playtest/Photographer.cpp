/*
 * Watches one device and saves a picture when its screen has come to rest. Each look sums the
 * screen up in a string, the sight, and lists where its boxes stand; comparing both with the
 * previous look tells whether the screen is new and what still moves. Pictures are rationed per
 * sight. The layout faults found with a picture are logged as warnings, except those in moving
 * boxes.
 */
#include "playtest/Photographer.h"

#include "Engine/Ui/LayoutFaults.h"
#include "Engine/Ui/PointerTarget.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal::Playtest {
namespace {

constexpr float LOOK_INTERVAL = 0.15f;
/// A screen that lasts, such as a story, is pictured again after this long.
constexpr float REPEAT_INTERVAL = 4;
constexpr int MOST_SHOTS_OF_A_SIGHT = 5;
/// How long a screen may go on moving before it is pictured all the same.
constexpr float MOST_PATIENCE = 1.2f;
/// Shorter texts, such as numbers, names and labels, change without making a new sight.
constexpr std::size_t SHORTEST_SENTENCE = 24;

/// Whether the fault, which begins with the path of its box, lies in one of those boxes.
bool LiesIn(const std::string& fault, const std::set<std::string>& boxes) {
    // The character after the path must end it or lead to a child. For the box "a/Bar", faults at
    // "a/Bar: " and "a/Bar/Icon: " match, but one at "a/Barrel: " does not.
    return std::ranges::any_of(boxes, [&](const std::string& box) {
        return fault.starts_with(box) && fault.size() > box.size() &&
               (fault[box.size()] == ':' || fault[box.size()] == '/');
    });
}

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
    std::vector<Pose> poses = Poses();
    const std::set<std::string> moving = Moving(poses);
    _lastPoses = std::move(poses);
    // A new sight is not pictured at once. It must still be there at the next look, so screens
    // that flash by are left out.
    if (std::exchange(_lastSight, sight) != sight) {
        _sightSeen = 0;
        return;
    }
    _sightSeen += LOOK_INTERVAL;
    // Movement holds the picture back for about eight looks, as 8 × 0.15 = 1.2 seconds.
    if (!moving.empty() && _sightSeen < MOST_PATIENCE) return;
    int& shots = _shotsBySight[sight];
    // The first picture of a sight need not wait for the interval. Later ones must come 4 seconds
    // after the last shot of any sight, and stop at five. The counts are not reset, so a sight
    // that returns goes on from its old count.
    if (shots > 0 && (shots == MOST_SHOTS_OF_A_SIGHT || _sinceLastShot < REPEAT_INTERVAL)) return;
    ++shots;
    Shoot(moving);
}

std::vector<std::string> Photographer::Take(std::string_view name) {
    const Runtime::Scope scope(_device.GetRuntime());
    std::string file = fmt::format("{}.png", name);
    std::ranges::replace(file, '/', '-');
    _window.Capture().SavePng(_folder / file);
    std::vector<std::string> faults = FindLayoutFaults(Use<Ui>());
    for (std::string& fault : faults) fault = fmt::format("{}: {}", file, fault);
    return faults;
}

std::string Photographer::Describe() {
    std::string sight;
    for (const auto& scene : Use<SceneManager>().Scenes()) sight += scene->Path();
    for (const Ui::Shown& shown : Use<Ui>().ShownBoxes()) {
        const SceneObject& object = shown.Item->Owner();
        const auto* target = object.GetComponent<PointerTarget>();
        if (target && target->AcceptsInput()) sight += object.Name();
        const auto* text = object.GetComponent<Text>();
        if (text && text->IsEnabled() && text->GetText().size() >= SHORTEST_SENTENCE)
            sight += text->GetText();
    }
    return sight;
}

std::vector<Photographer::Pose> Photographer::Poses() {
    std::vector<Pose> poses;
    for (const auto& [box, placement] : Use<Ui>().ShownBoxes()) {
        const Rect area = placement.ScreenRect(box->Area());
        // Rounding hides changes too small to see: an opacity of 0.52 becomes 10.4 and then 10,
        // the same as 0.5.
        poses.push_back({box->Owner().Path(), glm::ivec4(glm::round(Vector4(area.Min, area.Max))),
                         int(std::round(placement.Tint.A * 20))});
    }
    return poses;
}

// Boxes may share a path, as the rows of a list can, so the second of that path is compared with
// the second at the last look, and so on. A box without an earlier counterpart counts as moving;
// one that has gone is not reported.
std::set<std::string> Photographer::Moving(const std::vector<Pose>& now) const {
    std::map<std::string, std::vector<const Pose*>> before;
    for (const Pose& pose : _lastPoses) before[pose.Path].push_back(&pose);
    std::map<std::string, std::size_t> seen;
    std::set<std::string> moving;
    for (const Pose& pose : now) {
        const auto& earlier = before[pose.Path];
        const std::size_t index = seen[pose.Path]++;
        if (index >= earlier.size() || *earlier[index] != pose) moving.insert(pose.Path);
    }
    return moving;
}

void Photographer::Shoot(const std::set<std::string>& moving) {
    _sinceLastShot = 0;
    const std::string name =
        fmt::format("{:03}-{}", ++_count, Use<SceneManager>().Scenes().back()->Path());
    for (const std::string& fault : Take(name)) {
        // `Take` puts the file name and ": " before the fault, and these are cut off here because
        // `LiesIn` expects the path first.
        if (!LiesIn(fault.substr(fault.find(": ") + 2), moving)) Log::Warning("{}", fault);
    }
}

} // namespace Vornhal::Playtest
