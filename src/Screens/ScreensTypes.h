/*
 * Declares the call that adds the screens' types to a registry.
 */
#pragma once

namespace Vornhal {

// A reference needs no full type.
class TypeRegistry;

void RegisterScreensTypes(TypeRegistry& registry);

} // namespace Vornhal
