/*
 * Declares the call that adds the interface's types to a registry.
 */
#pragma once

namespace Vornhal {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

} // namespace Vornhal
