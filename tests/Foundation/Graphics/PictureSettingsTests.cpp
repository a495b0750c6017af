/*
 * Covers the graphics quality setting and the blurred backdrop, from stored preference to rendered
 * pixels. The first test only creates the controller and looks at what it reads and writes. The
 * others use a stage with a scene, where a click in the dropdown has to reach the profile of the
 * camera, and where captured pictures show whether the backdrop holds an old frame or the live
 * one.
 */
#include "Engine/Platform/OffscreenWindow.h"
#include "Engine/Ui/Dropdown.h"
#include "Foundation/Blur/BlurHolder.h"
#include "Foundation/Quality/QualityController.h"
#include "Support/Foundation/UiStage.h"

namespace Vornhal {
namespace {

TEST(Quality, StartsAtTheStoredLevelIfThatIsOne) {
    // Only 0 and 1 are accepted as stored levels here; a missing value, 7 and -1 lead to 0. The
    // empty optional sorts first, so the case without a stored value runs before this loop has
    // written one.
    const std::map<std::optional<int>, int> levels{{std::nullopt, 0}, {1, 1}, {7, 0}, {-1, 0}};
    for (const auto& [stored, level] : levels) {
        const TestRuntime runtime;
        if (stored) Preferences::SetInt("graphics_quality", *stored);
        EXPECT_EQ(static_cast<int>(QualityController().GetQualityLevel()), level);
        // The default of 99 would show up if the controller had not written the level it settled
        // on back to the preferences.
        EXPECT_EQ(Preferences::GetInt("graphics_quality", 99), level);
    }
}

using PictureSettings = UiStage;

TEST_F(PictureSettings, TheDropDownChoosesTheProfileInAnyLanguage) {
    LocalizationManager texts({Sheet{"texts",
                                     ";en;de\nlanguage;English;Deutsch\nmenu.qualityBasic;Basic;"
                                     "Einfach\nmenu.qualityHigh;High;Hoch\n"}});
    const Scene& scene = Show(R"(
        {prefab: ui/dropdown, name: Quality, anchor: Center, components: [QualityDropdown]},
        {name: Eye, components: [PostProcessVolume, PostProcessingSettings: {basic: basic, high: high}]})",
                              [&](Container& services) {
                                  services.Bind<QualityController>();
                                  services.BindInstance(texts);
                              });
    runtime.StepFrames(1);
    EXPECT_FALSE(PostProcessVolume::Current()->Profile()->IsAntiAliased);

    Dropdown& dropdown = At<Dropdown>(scene, "Quality");
    hand.Click(dropdown.Owner());
    // The first click opens the list, whose options are buttons below the dropdown; the last of
    // them is the high level.
    hand.Click(dropdown.Owner().GetComponentsInChildren<Button>().back()->Owner());
    EXPECT_TRUE(PostProcessVolume::Current()->Profile()->IsAntiAliased);
    EXPECT_EQ(Preferences::GetInt("graphics_quality"), 1);

    texts.SetCurrentLanguage("de");
    // The texts of the options are replaced by a language change while the chosen one stays
    // chosen.
    EXPECT_EQ(dropdown.Options().at(dropdown.Value()), "Hoch");
}

TEST_F(PictureSettings, ABackdropKeepsABlurredStillOfTheFrameInWhichItAppeared) {
    runtime.ScreenSize.SetValue({320, 180});
    OffscreenWindow window(runtime);
    Get<BlurHolder>().Blur();

    // The upper half of the picture is white.
    Scene& world = runtime.LoadScene(R"(
components:
  - Camera
  - CameraBlur: { settings: settings/blur }
  - LineRenderer: { points: [[-50, 10, 10], [50, 10, 10]], width: 28.3 }
)");
    const Scene& screen =
        Show("{prefab: ui/backdrop, name: Still, active: false, blurImageWhenEnabled: true}");
    // Counts the rows between black and white in the middle column. A sharp edge gives none, a
    // blurred one a whole band. Rows near the top and bottom must stay pure, so an evenly grey
    // picture cannot pass.
    const auto greyRows = [&] {
        const Bitmap picture = window.Capture();
        EXPECT_EQ(picture.At(160, 10).r, 255);
        EXPECT_EQ(picture.At(160, 170).r, 0);
        return std::ranges::count_if(std::views::iota(0, picture.Height), [&](int row) {
            return picture.At(160, row).r > 10 && picture.At(160, row).r < 245;
        });
    };
    EXPECT_EQ(greyRows(), 0);

    At(screen, "Still").SetActive(true);
    runtime.StepFrames(1);
    // Once the still has been taken, the camera must draw to the screen again.
    EXPECT_EQ(Camera::Current()->Target(), nullptr);
    // With the line gone the live world has no white left, so the white and grey found afterwards
    // can only come from the still.
    world.Root().RequireComponent<LineRenderer>().SetEnabled(false);
    runtime.StepFrames(1);
    EXPECT_GT(greyRows(), 20);
}

} // namespace
} // namespace Vornhal
