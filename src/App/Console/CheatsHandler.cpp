/*
 * Ties the console's widgets to the commands and to the island's clock. Init stores the clock and
 * the length of a year, and Start, on the host alone, creates the commands and wires up the
 * widgets' callbacks. The pause and speed callbacks only record what was chosen; the clock takes
 * it on in CloseCheats.
 */
#include "App/Console/CheatsHandler.h"

#include "Engine/Data/Type.h"

namespace Vornhal::Cheats {

void CheatsHandler::Describe(Type<CheatsHandler>& type) {
    type.Required("holder", &CheatsHandler::_holder)
        .Required("opener", &CheatsHandler::_opener)
        .Required("cheatsConsole", &CheatsHandler::_cheatsConsole)
        .Required("cheatsTimeControls", &CheatsHandler::_cheatsTimeControls)
        .Required("gameTimeDisplay", &CheatsHandler::_gameTimeDisplay)
        .Method("OpenCheats", &CheatsHandler::OpenCheats)
        .Method("CloseCheats", &CheatsHandler::CloseCheats)
        .Inject(&CheatsHandler::Init);
}

void CheatsHandler::OpenCheats() {
    _holder->SetActive(true);
    _clock->SetTimeScale(0);
    _gameTimeDisplay->SetGamePaused(true);
}

void CheatsHandler::CloseCheats() {
    _holder->SetActive(false);
    // A pause wins over the chosen speed, which is kept for when the pause is lifted.
    _clock->SetTimeScale(_isGameTimePaused ? 0 : _currentTimeScale);
    _gameTimeDisplay->SetGamePaused(_isGameTimePaused);
    _gameTimeDisplay->SetYearTime(_currentSecondsPerYear);
}

void CheatsHandler::Init(Network::IslandTimeCounter& clock,
                         const Network::IslandTimeSettings& settings,
                         const Network::IConnection& connection) {
    _clock = &clock;
    _yearTime = settings.YearTime;
    _currentSecondsPerYear = static_cast<int>(_yearTime);
    _isHost = connection.IsHost();
}

void CheatsHandler::Start() {
    _opener->SetActive(_isHost);
    if (!_isHost) return;

    // The console is given a pointer into this optional, so the commands must stay in place for as
    // long as it can run one.
    _commands.emplace(Owner().GetScene().Services());
    _cheatsConsole->ExecuteAction = std::bind_front(&CheatCommands::ExecuteCommand, &*_commands);
    _cheatsTimeControls->ToggleGamePauseAction = [this] {
        return _isGameTimePaused = !_isGameTimePaused;
    };
    _cheatsTimeControls->YearTimeChangeAction = [this](int seconds) {
        _currentSecondsPerYear = seconds;
        // A configured year of 120 seconds and a choice of 60 give a scale of 2: a shorter year
        // means a faster clock.
        _currentTimeScale = _yearTime / static_cast<float>(seconds);
    };
    _cheatsTimeControls->SetSecondsPerYear(_currentSecondsPerYear);
    _gameTimeDisplay->SetYearTime(_currentSecondsPerYear);
    _gameTimeDisplay->SetGamePaused(false);
}

} // namespace Vornhal::Cheats
