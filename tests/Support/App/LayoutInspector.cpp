/*
 * Finds the layout faults of a device and, when an environment variable names a folder, leaves one
 * chosen device to a photographer that works in a folder for the running test.
 */
#include "Support/App/LayoutInspector.h"

#include <gtest/gtest.h>

#include "Engine/Ui/LayoutFaults.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal::Playtest {
namespace {

const char* PicturesFolder() {
    return std::getenv("VORNHAL_LAYOUT_SHOTS");
}

} // namespace

bool LayoutInspector::KeepsPictures() {
    return PicturesFolder() != nullptr;
}

LayoutInspector::LayoutInspector(Device& pictured) : _pictured(pictured) {
    if (!KeepsPictures()) return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}-{}", test->test_suite_name(), test->name());
    // Parameterized tests have slashes in their names, which would otherwise nest folders.
    std::ranges::replace(name, '/', '-');
    _photographer.emplace(pictured, std::filesystem::path(PicturesFolder()) / name);
}

std::vector<std::string> LayoutInspector::Faults(Device& device, std::string_view screen) {
    // Only the pictured device raises the count, so its numbers have no gaps.
    if (_photographer && &device == &_pictured)
        return _photographer->Take(fmt::format("{:03}-{}", ++_count, screen));
    return device.Do([] { return FindLayoutFaults(Use<Ui>()); });
}

} // namespace Vornhal::Playtest
