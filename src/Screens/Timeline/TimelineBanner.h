#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Text.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Loop/CoroutineDispatcher.h"

namespace Vornhal::UI {

/// A banner that unrolls below the timeline.
class TimelineBannerBase : public Component {
public:
    static void Describe(Type<TimelineBannerBase>& type);

    bool IsAnimating() const { return !_dispatcher->IsDone(_routineId); }

protected:
    /// Takes the place of the animation that is running.
    void RunCoroutine(Routine routine);
    Routine AnimateSize(float endSize);

    CoroutineDispatcher& Dispatcher() const { return *_dispatcher; }

private:
    void Initialize(CoroutineDispatcher& dispatcher) { _dispatcher = dispatcher; }

    AnimationCurve _openCurve;
    Ref<CoroutineDispatcher> _dispatcher;
    JobId _routineId = 0;
};

/// Announces each year and each coming vote. What comes while it is out is dropped.
class TimelineBanner final : public TimelineBannerBase {
public:
    static void Describe(Type<TimelineBanner>& type);

    /// `year` counts from 0, and `position` runs from 0 to 1 along the timeline.
    void DisplayYear(int year, float position);
    void DisplayVote(float position);

private:
    void Init(const LocalizationManager& localization) { _localization = &localization; }
    void Display(std::string text, float position);
    Routine BannerAnimation();

    Ref<Text> _text;
    float _animationTime = 0;
    float _ySize = 0;
    const LocalizationManager* _localization = nullptr;
};

} // namespace Vornhal::UI
