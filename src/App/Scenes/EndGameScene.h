#pragma once

#include "Foundation/Scenes/ApplicationScene.h"
#include "Network/Session/ApplicationSession.h"

namespace Vornhal::App {

/// Which scene plays each clan's win and each clan's loss.
class EndScenesSettings {
public:
    static void Describe(Type<EndScenesSettings>& type);

    /// Throws for a clan that is not listed.
    const std::string& GetClanEndScene(ClanType clan, bool win) const;

private:
    std::map<ClanType, std::string> _winScenes;
    std::map<ClanType, std::string> _loseScenes;
};

/// The end of a game. On entering, it loads the ending of the result's clan and holds it back.
class EndGameScene final : public ApplicationScene {
public:
    EndGameScene(std::string path, const Network::ApplicationSession& session,
                 const EndScenesSettings& settings)
        : ApplicationScene(ApplicationSceneId::GameEnd, std::move(path)),
          _session(session),
          _settings(settings) {}

    /// Lets the ending appear. False if there is none.
    bool ShowCutscene();

private:
    void OnEnter() override;

    const Network::ApplicationSession& _session;
    const EndScenesSettings& _settings;
    Operation _cutsceneLoading;
};

} // namespace Vornhal::App
