/*
 * Declares the one call that registers the engine's graphics components.
 */
#pragma once

namespace Vornhal {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

} // namespace Vornhal
