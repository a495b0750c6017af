#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Data/Type.h"

namespace Vornhal {

/// The colours that code chooses among: the asset settings/color_palette.
struct ColorPalette {
    static void Describe(Type<ColorPalette>& type) {
        type.Required("animalSkinColors", &ColorPalette::AnimalSkinColors);
    }

    /// Magenta if there is none.
    Color GetRandomAnimalColor() const {
        if (AnimalSkinColors.empty()) return Color::Hex(0xff00ff);
        return AnimalSkinColors[Random::Range(0, static_cast<int>(AnimalSkinColors.size()))];
    }

    std::vector<Color> AnimalSkinColors;
};

} // namespace Vornhal
