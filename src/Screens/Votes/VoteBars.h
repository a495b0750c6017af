#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Panel.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Network/Connection/IConnection.h"
#include "Screens/Votes/VotePalette.h"

namespace Vornhal::Votes::View {

/// One of the three looks of a subject's panel, of which one is shown at a time.
class VoteBarState : public Component {
public:
    static void Describe(Type<VoteBarState>& type) { type.Inject(&VoteBarState::Init); }

    void Switch(bool isShown) { Owner().SetActive(isShown); }

protected:
    /// The points at either end of a bar.
    static constexpr float FULL_BAR = 100;

    const VotePalette& Palette() const { return *_palette; }

private:
    void Init(const VotePalette& palette) { _palette = &palette; }

    const VotePalette* _palette = nullptr;
};

/// The room beside a slider: a finger anywhere on it counts by its height.
class VoteBarUi final : public PointerTarget {
public:
    Event<float> Touched;

private:
    bool FollowsDrags() const override { return true; }
    void OnPointerDown(Vector2 position) override { OnDrag(position); }
    void OnDrag(Vector2 position) override;
};

/// Where the player spends points: upwards for the subject, downwards against it.
class VoteBarSlider final : public VoteBarState {
public:
    static void Describe(Type<VoteBarSlider>& type);

    void AssignPoints(int points);

    /// The player wants the bar there, from 0 at the bottom to 1 at the top.
    Event<float> Moved;

private:
    void Inject(const Network::IConnection& connection);

    Ref<Text> _pointsText;
    std::vector<Ref<Graphic>> _sliderImages;
    Ref<Slider> _slider;
    Ref<VoteBarUi> _touchBar;
    Subscriptions _subscriptions;
};

/// What the player gave, shown until everybody has voted.
class VoteBarSummary final : public VoteBarState {
public:
    static void Describe(Type<VoteBarSummary>& type);

    void SetPoints(int points);

private:
    Ref<Text> _titleText, _pointsText;
    std::vector<Ref<SceneObject>> _abstainObjects;
    Ref<Panel> _positiveBar, _negativeBar;
};

} // namespace Vornhal::Votes::View
