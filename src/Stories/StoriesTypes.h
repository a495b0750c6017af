/*
 * Declares the function that registers the story types with a TypeRegistry.
 */
#pragma once

namespace Vornhal {

class TypeRegistry;

void RegisterStoriesTypes(TypeRegistry& registry);

} // namespace Vornhal
