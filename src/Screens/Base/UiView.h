#pragma once

#include "Engine/Ui/Canvas.h"
#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Foundation/Presentation/View.h"

namespace Vornhal::UI {

/// A screen that fades in and out by the opacity group beside it. It answers the pointer from the
/// end of its fade in to the end of its fade out.
class UiView : public View {
public:
    static void Describe(Type<UiView>& type);

    void Open();
    void Close();

    /// For a screen that is shown and hidden by other means.
    void NotifyWasOpened() { OnOpen(); }
    void NotifyWasClosed() { OnClose(); }

protected:
    /// Called as a fade begins, when the object is already, or still, active.
    virtual void OnOpen() {}
    virtual void OnClose() {}

    /// The screen is being destroyed. An override calls this one first.
    virtual void Teardown() { StopFade(); }

    CoroutineDispatcher& Dispatcher() const { return *_dispatcher; }
    OpacityGroup& Group() const { return Owner().RequireComponent<OpacityGroup>(); }

    Routine Fade(OpacityGroup& group, float from, float to, float seconds);

private:
    void InitUi(CoroutineDispatcher& dispatcher) { _dispatcher = dispatcher; }
    void OnDestroy() final { Teardown(); }

    void StopFade();
    Routine FadeIn();
    Routine FadeOut();

    /// Closing takes half as long.
    float _openTime = 0.2f;
    Ref<CoroutineDispatcher> _dispatcher;
    JobId _fade = 0;
};

} // namespace Vornhal::UI
