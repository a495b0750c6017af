/*
 * Checks how a view fades in and out and when it takes presses. A sample view records its open and
 * close callbacks, and a scene built from text puts it, hidden at first, around a button that
 * closes it. The tests then move time forward and read the opacity.
 */
#include "Screens/Base/UiView.h"
#include "Support/Foundation/UiStage.h"

namespace Vornhal::UI {
namespace {

class Sample final : public UiView {
public:
    std::vector<std::string> Calls;

private:
    void OnOpen() override { Calls.push_back(Owner().IsActive() ? "open" : "open while hidden"); }
    void OnClose() override {
        Calls.push_back(Owner().IsActive() ? "close" : "close while hidden");
    }
};

class UiViewFades : public UiStage {
protected:
    Scene& Load(float openTime) {
        Use<TypeRegistry>().Add<Sample>();
        return Show(fmt::format(R"({{prefab: ui/screen, name: View, active: false,
            components: [{{Sample: {{openTime: {}}}}}],
            children: [{{prefab: ui/button, onClick: UiView.Close}}]}})",
                                openTime));
    }
};

TEST_F(UiViewFades, TakesPressesOnlyFromTheEndOfOpeningToTheEndOfClosing) {
    Scene& scene = Load(1);
    auto& view = At<Sample>(scene, "View");
    const auto& group = At<OpacityGroup>(scene, "View");
    view.Open();
    EXPECT_EQ(group.Opacity(), 0);
    runtime.StepSeconds(0.5f);
    EXPECT_NEAR(group.Opacity(), 0.5f, 0.02f);
    // Halfway through opening the button does nothing yet; had it worked, the opacity would not
    // reach 1 after 1.1 seconds.
    hand.Click(view.Owner());
    runtime.StepSeconds(0.6f);
    EXPECT_EQ(group.Opacity(), 1);

    hand.Click(view.Owner());
    // Closing takes half the opening time: half the opacity is gone after 0.25 seconds, and after
    // 0.55 the view is hidden.
    runtime.StepSeconds(0.25f);
    EXPECT_NEAR(group.Opacity(), 0.5f, 0.04f);
    EXPECT_TRUE(group.IsInteractable());
    runtime.StepSeconds(0.3f);
    EXPECT_FALSE(view.Owner().IsActive());
    EXPECT_FALSE(group.IsInteractable());
    EXPECT_THAT(view.Calls, testing::ElementsAre("open", "close"));
}

TEST_F(UiViewFades, TheLastCallWinsHoweverManyCameBefore) {
    auto& view = At<Sample>(Load(1), "View");
    view.Close();
    view.Close();
    view.Open();
    runtime.StepSeconds(2);
    EXPECT_TRUE(view.Owner().IsActive());

    view.Open();
    view.Open();
    // The open calls before it must not leave a fade running that undoes the close.
    view.Close();
    runtime.StepSeconds(2);
    EXPECT_EQ(view.Owner().RequireComponent<OpacityGroup>().Opacity(), 0);
}

TEST_F(UiViewFades, WithNoOpenTimeBothHappenAtOnce) {
    auto& view = At<Sample>(Load(0), "View");
    view.Open();
    EXPECT_TRUE(view.Owner().RequireComponent<OpacityGroup>().IsInteractable());
    view.Close();
    EXPECT_FALSE(view.Owner().IsActive());
}

} // namespace
} // namespace Vornhal::UI
