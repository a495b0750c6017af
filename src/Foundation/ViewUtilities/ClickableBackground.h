#pragma once

#include "Engine/Scene/MethodCall.h"
#include "Engine/Ui/PointerTarget.h"

namespace Vornhal {

/// Answers a click on its own box, but not on anything that lies in front of it.
class ClickableBackground final : public PointerTarget {
public:
    static void Describe(Type<ClickableBackground>& type);

private:
    void OnClick(Vector2 position) override;

    MethodCall _onClicked;
};

} // namespace Vornhal
