/*
 * Declares the object that links a running game's connection, session, pause and scene. The
 * constructor subscribes it to their events, and Initialize then sets off the report that the
 * scene has loaded. From there on the private handlers run in response to events and, on a client,
 * to the update loop. The services are held by reference and have to outlive it.
 */
#pragma once

#include "App/Game/GameSceneBehaviour.h"
#include "Foundation/Blur/BlurHolder.h"
#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Island/Camera/CameraControl.h"
#include "Network/Connection/ConnectionHolder.h"
#include "Network/Session/ApplicationSession.h"

namespace Vornhal::App {

/// This device's side of a game's life: it reports that it has loaded, passes suspensions on, and
/// closes the connection however the game comes to its end.
class GameController final : public IInitializable, public IDisposable, public Referable {
public:
    GameController(GameSceneBehaviour& scene, Network::IConnection& connection,
                   Network::ConnectionHolder& holder, Network::ApplicationSession& session,
                   Game::ClientDisconnectHandler& disconnectHandler,
                   Pause::ISystemPauseController& systemPauseController,
                   const Pause::SystemPauseStorage& systemPause, CoroutineDispatcher& dispatcher,
                   UpdateLoopManager& updateLoop, BlurHolder& blur, Cameras::CameraControl& camera);

    // The report has to wait a frame, so it runs as a routine and Initialize does not wait for it.
    void Initialize() override { _dispatcher.Run(ReportLoaded()); }
    // Stops whatever the dispatcher runs, not just the report started in Initialize.
    void Dispose() override { _dispatcher.StopAll(); }

private:
    Routine ReportLoaded();
    void KeepSuspendedHostAlive();
    void OnGameEnded(const Network::EndGameMessage& message);
    void OnKick(const Network::KickMessage& message);
    void OnConnectionWentSilent();
    void OnSuspensionChanged(bool isSuspended);
    void OnQuit();
    void CloseConnection();
    void TriggerGameEndSequence();
    void CleanupGame();
    void ParkCamera();

    GameSceneBehaviour& _scene;
    Network::IConnection& _connection;
    Network::ConnectionHolder& _holder;
    Network::ApplicationSession& _session;
    Game::ClientDisconnectHandler& _disconnectHandler;
    Pause::ISystemPauseController& _systemPauseController;
    const Pause::SystemPauseStorage& _systemPause;
    CoroutineDispatcher& _dispatcher;
    BlurHolder& _blur;
    Cameras::CameraControl& _camera;
    // What has to be heard until the game is cleaned up, such as TerminateHostMessage, which the
    // host still waits for after the result.
    Subscriptions _subscriptions;
    /// Ends with the connection, or with the game.
    Subscriptions _watch;
};

} // namespace Vornhal::App
