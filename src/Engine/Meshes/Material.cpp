/*
 * Lists a material's fields for data files: `color` is required, `glow` may be left out.
 */
#include "Engine/Meshes/Material.h"

#include "Engine/Data/Type.h"

namespace Vornhal {

void Material::Describe(Type<Material>& type) {
    type.Required("color", &Material::Tint).Field("glow", &Material::Glow);
}

} // namespace Vornhal
