/*
 * Switches a highlight object on and off as IsDragging changes; without a service it subscribes to
 * nothing, and an absent highlight is skipped.
 */
#include "Island/Dragging/ClanView.h"

namespace Vornhal::Dragging {

void ClanView::Describe(Type<ClanView>& type) {
    type.Required("clan", &ClanView::_clan)
        .Required("highlight", &ClanView::_highlight)
        .Inject(&ClanView::Init);
}

void ClanView::Init(DragAndDropService* dragging) {
    if (!dragging) return;
    _drags = dragging->IsDragging.Subscribe([this](bool isDragging) {
        if (_highlight) _highlight->SetActive(isDragging);
    });
}

} // namespace Vornhal::Dragging
