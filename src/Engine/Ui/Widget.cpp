/*
 * Describes the fields that widgets and graphics share, and looks up a widget's box on first use,
 * keeping the pointer from then on.
 */
#include "Engine/Ui/Widget.h"

#include "Engine/Ui/Box.h"

namespace Vornhal {

void Widget::Describe(Type<Widget>& type) {
    type.Field("blocksPointer", &Widget::_blocksPointer);
}

Box& Widget::GetBox() const {
    if (!_box) _box = &Box::Of(Owner());
    return *_box;
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Widget>().Field("color", &Graphic::_color);
}

} // namespace Vornhal
