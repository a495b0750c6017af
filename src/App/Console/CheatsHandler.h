#pragma once

#include "App/Console/CheatCommands.h"
#include "App/Console/ConsoleWidgets.h"
#include "Network/GameTime/IslandTimeCounter.h"

namespace Vornhal::Cheats {

/// The developer console's window, which only the host can open. The island's clock stands still
/// while it is open, and takes on the chosen speed when it closes.
class CheatsHandler final : public Component {
public:
    static void Describe(Type<CheatsHandler>& type);

    void OpenCheats();
    void CloseCheats();

private:
    void Init(Network::IslandTimeCounter& clock, const Network::IslandTimeSettings& settings,
              const Network::IConnection& connection);
    void Start() override;

    Ref<SceneObject> _holder;
    /// Hidden on every device but the host.
    Ref<SceneObject> _opener;
    Ref<CheatsConsole> _cheatsConsole;
    Ref<CheatsTimeControls> _cheatsTimeControls;
    Ref<CheatsGameTimeDisplay> _gameTimeDisplay;

    Network::IslandTimeCounter* _clock = nullptr;
    float _yearTime = 0;
    bool _isHost = false;
    std::optional<CheatCommands> _commands;

    int _currentSecondsPerYear = 0;
    float _currentTimeScale = 1;
    bool _isGameTimePaused = false;
};

} // namespace Vornhal::Cheats
