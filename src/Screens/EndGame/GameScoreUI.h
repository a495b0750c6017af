#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Network/Session/ApplicationSession.h"
#include "Screens/Resources/ResourceBars.h"

namespace Vornhal::UI {

/// The clans' final resources, from the highest to the lowest, with a crown on the winner, beside
/// the leader of the clan that won or lost the game.
class GameScoreUI final : public Component {
public:
    static void Describe(Type<GameScoreUI>& type);

private:
    void Init(const Network::ApplicationSession& session,
              const ClanVisualSettingsRepository& clans);
    void OnEnable() override;

    std::vector<Ref<IslandResources::ScoreScreenResourceBarView>> _scoreBars;
    Ref<Image> _leaderImage;
    Ref<Graphic> _leaderBanner;
    /// Each lies over its leader's smile, for the clan that lost the game.
    std::map<ClanType, Ref<SceneObject>> _gloomyFaces;
    const GameScore* _score = nullptr;
    const ClanVisualSettingsRepository* _clans = nullptr;
};

} // namespace Vornhal::UI
