#pragma once

#include <map>

#include "Engine/Scene/SceneManager.h"

namespace Vornhal {

enum class ApplicationSceneId { Splash, MainMenu, Lobby, Game, Child, Story, GameEnd };

/// One step of the application, or a child beside it, and the engine scene that shows it.
class ApplicationScene {
public:
    using Operation = std::shared_ptr<LoadOperation>;
    using OperationCallback = std::function<void(const Operation&)>;

    ApplicationScene(ApplicationSceneId id, std::string path) : _id(id), _path(std::move(path)) {}
    virtual ~ApplicationScene() = default;

    ApplicationSceneId Id() const { return _id; }
    const std::string& AssociatedScene() const { return _path; }

    Operation Load();
    void Unload();

    /// The callback gets the load's operation as soon as it has been started.
    void RequestSwitch(ApplicationSceneId id, OperationCallback callback = {});
    void RequestChildScene(const std::string& path, OperationCallback callback = {});
    void OnSceneStartedLoading(const Operation& operation) const;
    void OnChildStartedLoading(const std::string& path, const Operation& operation);

    Event<ApplicationSceneId> SwitchRequested;
    Event<const std::string&> ChildSceneRequested;
    Event<> Loaded;
    Event<> Unloaded;

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}

private:
    void OnSceneLoaded(const std::string& path);
    void OnSceneUnloaded(const std::string& path);

    ApplicationSceneId _id;
    std::string _path;
    std::map<std::string, OperationCallback> _childSceneRequests;
    OperationCallback _switchSceneRequest;
    Subscription _loading;
    Subscription _unloading;
};

} // namespace Vornhal
