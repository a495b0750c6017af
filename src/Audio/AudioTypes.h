/*
 * Declares the single call that adds the audio types to a registry.
 */
#pragma once

namespace Vornhal {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

} // namespace Vornhal
