/*
 * Gives the `RawImage` the holder's texture once, at injection. Enabling the view asks for a new
 * capture only where the flag is set.
 */
#include "Foundation/Blur/BlurView.h"

#include "Engine/Ui/Panel.h"

namespace Vornhal {

void BlurView::Describe(Type<BlurView>& type) {
    type.Field("blurImageWhenEnabled", &BlurView::_blurImageWhenEnabled).Inject(&BlurView::Init);
}

void BlurView::Init(BlurHolder& holder) {
    _holder = &holder;
    Owner().RequireComponent<RawImage>().SetTexture(holder.Texture());
}

void BlurView::OnEnable() {
    if (_blurImageWhenEnabled) _holder->Blur();
}

} // namespace Vornhal
