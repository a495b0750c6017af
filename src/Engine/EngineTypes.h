/*
 * Declares the call that adds the engine's types to a registry.
 */
#pragma once

namespace Vornhal {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& registry);

} // namespace Vornhal
