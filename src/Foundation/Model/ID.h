#pragma once

/// The ids of the runtime that is being stepped. They keep counting from one game to the next.
namespace Vornhal::ID {

/// Given to an entity's constructor, it asks for the next shared id.
inline constexpr int DEFAULT = 0;

/// For replicated entities: 1, 2, 3 and so on.
int Next();

/// For views that one device spawns for itself. They count down from the top of the range, so they
/// never meet the shared ids.
int NextClient();

} // namespace Vornhal::ID
