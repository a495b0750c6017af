#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Widget.h"
#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Foundation/Pause/GamePause.h"
#include "Network/GameTime/IslandTimeSettings.h"

namespace Vornhal::UI {

/// The seconds by which a vote is announced ahead of its year.
inline constexpr float VOTE_ANTICIPATION_TIME = 10;

/// One year's mark on the timeline.
class TimelineIndicator : public Component {
public:
    static void Describe(Type<TimelineIndicator>& type);

    void Blink() { _dispatcher->Run(BlinkAnimation(), Pausable::Yes); }

protected:
    virtual Routine BlinkAnimation();

    AnimationCurve _colorLerpCurve;
    Color _originalColor, _blinkColor;
    float _blinkTime = 0;
    Ref<Graphic> _image;

private:
    void Initialize(CoroutineDispatcher& dispatcher) { _dispatcher = dispatcher; }

    Ref<CoroutineDispatcher> _dispatcher;
};

/// The mark of a year with a vote. Once blinked it is lit until that year, plain during it, and
/// faded afterwards.
class VoteTimelineIndicator final : public TimelineIndicator {
public:
    static void Describe(Type<VoteTimelineIndicator>& type);

private:
    void Init(const Network::IslandTimeSettings& time, GamePause& pause);
    Routine BlinkAnimation() override;
    Routine SetColorOverTime(Color backgroundColor, Color iconColor);

    Ref<Graphic> _circleImage;
    Color _timelineColor, _iconOriginalColor, _iconBlinkColor;
    float _yearTime = 0;
    Ref<GamePause> _pause;
    bool _isBlinking = false;
};

} // namespace Vornhal::UI
