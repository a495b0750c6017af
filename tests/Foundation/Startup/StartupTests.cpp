/*
 * Checks what happens at startup: the version label, the analytics switch and the social network's
 * activation. One recording object stands in for both outside services and answers its callbacks
 * before the call returns, so the tests can look at its fields straight away, without stepping
 * frames.
 */
#include "Engine/Ui/Text.h"
#include "Foundation/Startup/PipelineInformation.h"
#include "Foundation/Startup/ServiceHandlers.h"
#include "Support/Foundation/UiStage.h"

namespace Vornhal {
namespace {

struct RecordingServices final : IAnalyticsService, ISocialService {
    void CheckAndFixDependencies(std::function<void(int)> onChecked) override { onChecked(Status); }
    void SetCollectionEnabled(bool isEnabled) override { Collects = isEnabled; }
    bool IsInitialized() const override { return Initializations > 0; }
    void Initialize(std::function<void()> onInitialized) override {
        // Counted before the callback runs, so IsInitialized already answers true inside it.
        ++Initializations;
        onInitialized();
    }
    void ActivateApp() override { ++Activations; }

    int Status = AVAILABLE;
    bool Collects = false;
    int Initializations = 0;
    int Activations = 0;
};

class Startup : public UiStage {
protected:
    RecordingServices services;
};

TEST_F(Startup, TheLabelShowsTheVersionThatTheBuildWrote) {
    Scene& scene = Show(R"(
        {name: Plain, components: [Text, PipelineInformationTextUi]},
        {name: Beta, components: [Text, {PipelineInformationTextUi: {showBranchInformation: true}}]})");
    const std::string version = At<Text>(scene, "Plain").GetText();
    EXPECT_THAT(version, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(At<Text>(scene, "Beta").GetText(), "Beta: " + version);

    TestRuntime withoutAssets(RuntimeOptions{});
    // Asked twice on purpose: a failed load is not remembered, so the second Get tries again and
    // logs a second error.
    EXPECT_FALSE(Use<PipelineInformationLoader>().Get());
    EXPECT_FALSE(Use<PipelineInformationLoader>().Get());
    EXPECT_EQ(withoutAssets.TakeErrors("PipelineInformation.json"), 2);
}

TEST_F(Startup, AnalyticsCollectOnlyWithTheirDependencies) {
    services.Status = 3;
    // The braces make a temporary that is gone after this statement; parentheses would declare a
    // new variable called services instead. The check has answered by then, as the recorder calls
    // back at once.
    AnalyticsHandler{services};
    EXPECT_FALSE(services.Collects);
    EXPECT_EQ(runtime.TakeErrors("3"), 1);

    services.Status = IAnalyticsService::AVAILABLE;
    AnalyticsHandler{services};
    EXPECT_TRUE(services.Collects);
}

TEST_F(Startup, TheSocialNetworkHearsOfEachReturn) {
    runtime.LoadScene("components: [SocialSdkHandler]", [&](Container& container) {
        container.BindInstance<ISocialService>(services);
    });
    runtime.SetSuspended(true);
    // Loading the scene has already activated the app once, and suspending adds nothing. The
    // return makes it 2, without a second initialization.
    EXPECT_EQ(services.Activations, 1);
    runtime.SetSuspended(false);
    EXPECT_EQ(services.Activations, 2);
    EXPECT_EQ(services.Initializations, 1);
}

} // namespace
} // namespace Vornhal
