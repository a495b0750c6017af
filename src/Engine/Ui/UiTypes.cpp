/*
 * Adds the interface's components to a type registry, first those that arrange or show things and
 * then those that the player operates.
 */
#include "Engine/Ui/UiTypes.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/Toggle.h"

namespace Vornhal {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<Canvas, Box, OpacityGroup, Mask, Panel, Image, RawImage, Text>();
    registry.Add<Button, Toggle, Slider, Dropdown, ScrollView, TextInput>();
}

} // namespace Vornhal
