/*
 * Brings a game to its end on this device, whatever sets it off. A kick, a silent connection and a
 * quit go through the disconnect handler, whose Disconnected event closes the connection. A
 * finished game goes to the end screen: a client at once, the host when it gets
 * TerminateHostMessage. A forced quit of the scene cleans up without the end screen. The
 * subscriptions in _watch serve a live connection and are dropped once it is given up or the
 * result is in.
 */
#include "App/Game/GameController.h"

#include "Network/Protocol/ConnectionSettings.h"

namespace Vornhal::App {

using namespace Network;

GameController::GameController(GameSceneBehaviour& scene, IConnection& connection,
                               ConnectionHolder& holder, ApplicationSession& session,
                               Game::ClientDisconnectHandler& disconnectHandler,
                               Pause::ISystemPauseController& systemPauseController,
                               const Pause::SystemPauseStorage& systemPause,
                               CoroutineDispatcher& dispatcher, UpdateLoopManager& updateLoop,
                               BlurHolder& blur, Cameras::CameraControl& camera)
    : _scene(scene),
      _connection(connection),
      _holder(holder),
      _session(session),
      _disconnectHandler(disconnectHandler),
      _systemPauseController(systemPauseController),
      _systemPause(systemPause),
      _dispatcher(dispatcher),
      _blur(blur),
      _camera(camera) {
    Runtime& runtime = Runtime::Current();
    _subscriptions += connection.On<EndGameMessage>(this, &GameController::OnGameEnded);
    _subscriptions += connection.On<KickMessage>(this, &GameController::OnKick);
    _subscriptions += scene.ForceQuitRequested.Subscribe(this, &GameController::CleanupGame);
    _subscriptions +=
        runtime.SuspensionChanged.Subscribe(this, &GameController::OnSuspensionChanged);
    _subscriptions += runtime.Quitting.Subscribe(this, &GameController::OnQuit);
    _watch += disconnectHandler.Disconnected.Subscribe(this, &GameController::CloseConnection);
    _watch += holder.ConnectionWentSilent.Subscribe(this, &GameController::OnConnectionWentSilent);
    if (connection.IsHost()) {
        _subscriptions +=
            connection.On<TerminateHostMessage>(this, &GameController::TriggerGameEndSequence);
    } else {
        // Marked as not pausable, since its work falls in the time of a pause.
        _watch += updateLoop.Subscribe([this] { KeepSuspendedHostAlive(); }, 0, Pausable::No);
    }
}

Routine GameController::ReportLoaded() {
    co_await NextFrame(); // By then every component of the scene has started, and listens.
    _holder.ReportGameSceneLoaded();
}

// While the host is paused, the holder is refreshed on each update, so that the host's silence is
// not taken for a lost connection.
void GameController::KeepSuspendedHostAlive() {
    const auto pause = _systemPause.Value();
    if (pause && pause->IsHostPaused()) _holder.Refresh();
}

void GameController::OnGameEnded(const EndGameMessage& message) {
    // The watch goes first: a connection that closes or goes silent after the result must not be
    // treated as a loss.
    _watch.Clear();
    _disconnectHandler.SetListen(false);
    _session.ReportGameResult(message.GameScore, message.GameStatistics);
    // The host stays until the others have left.
    if (!_connection.IsHost()) TriggerGameEndSequence();
}

void GameController::OnKick(const KickMessage& message) {
    if (message.PlayerId == _connection.LocalId()) _disconnectHandler.Activate();
}

void GameController::OnConnectionWentSilent() {
    Log::Info("Host went silent for over {} - disconnect!",
              ConnectionSettings::CONNECTION_DECAY_TIME);
    _disconnectHandler.Activate();
}

void GameController::OnSuspensionChanged(bool isSuspended) {
    _systemPauseController.OnSystemPause(isSuspended);
    Log::Info("App pause {}", isSuspended ? "True" : "False");
}

void GameController::OnQuit() {
    Log::Info("App quit");
    _disconnectHandler.Activate();
}

void GameController::CloseConnection() {
    _watch.Clear();
    _holder.DisposeConnection();
}

void GameController::TriggerGameEndSequence() {
    CloseConnection();
    ParkCamera();
    _blur.Blur();
    _scene.GoToEndScreen();
}

// The subscriptions go first, so a Disconnected event raised by Activate would not lead to
// CloseConnection as well; the connection is disposed of directly instead. The change of scene is
// left to GameSceneBehaviour::GoToMainMenu, which raises the event that leads here.
void GameController::CleanupGame() {
    _subscriptions.Clear();
    _watch.Clear();
    _disconnectHandler.Activate();
    _holder.DisposeConnection();
    _dispatcher.StopAll();
    ParkCamera();
}

void GameController::ParkCamera() {
    _camera.Reset();
    _camera.SetActive(false);
}

} // namespace Vornhal::App
