/*
 * Declares the one function that registers the island's types.
 */
#pragma once

namespace Vornhal {

class TypeRegistry;

void RegisterIslandTypes(TypeRegistry& registry);

} // namespace Vornhal
