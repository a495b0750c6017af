#pragma once

namespace Vornhal {

class TypeRegistry;

/// The HUD, the votes, the events, the history, the glossary and the tutorial.
void RegisterGameScreensTypes(TypeRegistry& registry);

} // namespace Vornhal
