#pragma once

#include "Engine/Scene/MethodCall.h"
#include "Engine/Ui/Control.h"

namespace Vornhal {

/// A control that calls a method. Buttons side by side that have a mark work as tabs: the one
/// clicked last shows its mark.
class Button final : public Control {
public:
    static void Describe(Type<Button>& type);

    /// Shows its mark, and hides those of its siblings.
    void Select();

private:
    void OnClick(Vector2 position) override;

    MethodCall _onClick;
    Ref<SceneObject> _selectedMark;
};

} // namespace Vornhal
