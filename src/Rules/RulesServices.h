#pragma once

namespace Vornhal {

class Container;
class DataImporterModelRepository;

namespace Rules {

/// Reads the design data and the rules' settings assets, and binds what lives as long as the
/// application. Throws when a value is missing or malformed.
void BindSettings(Container& application);

/// The same from other design data than the shipped sheets.
void BindSettings(Container& application, const DataImporterModelRepository& store);

/// Binds one game's `GamePause`, storages and controllers, with the host's own if this is the host.
/// The network's game services must be bound already.
///
/// Whatever shows the game starts from `Game::RootStorage`, or from the storage of one entity.
void BindGameServices(Container& game);

} // namespace Rules
} // namespace Vornhal
