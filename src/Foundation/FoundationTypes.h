/*
 * Declares the registration function; passing by reference needs only a forward declaration of
 * `TypeRegistry`.
 */
#pragma once

namespace Vornhal {

class TypeRegistry;

void RegisterFoundationTypes(TypeRegistry& registry);

} // namespace Vornhal
