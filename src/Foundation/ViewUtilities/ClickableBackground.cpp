/*
 * Passes a click on only if the UI ray cast at that point has this very object as its first hit.
 */
#include "Foundation/ViewUtilities/ClickableBackground.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal {

void ClickableBackground::Describe(Type<ClickableBackground>& type) {
    type.Required("onClicked", &ClickableBackground::_onClicked);
}

void ClickableBackground::OnClick(Vector2 position) {
    const auto hits = Use<Ui>().RayCast(position);
    if (!hits.empty() && hits.front() == &Owner()) _onClicked();
}

} // namespace Vornhal
