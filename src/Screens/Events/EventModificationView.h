#pragma once

#include "Engine/Ui/Panel.h"
#include "Foundation/Localization/LocalizeThis.h"
#include "Network/Session/LocalSession.h"
#include "Rules/Events/IslandEventCollection.h"
#include "Rules/Votes/VoteImagesContainer.h"
#include "Rules/Votes/VotesEntity.h"
#include "Screens/Base/AwaitingQuorumUI.h"

namespace Vornhal::IslandEvents {

/// The page that tells how a passed vote changed or cancelled an event, and who had been for it.
class EventModificationView final : public Component {
public:
    static void Describe(Type<EventModificationView>& type);

    void Show(const Votes::EventModifier& modifier, const IslandEvent& event);
    void Hide() { Owner().SetActive(false); }

private:
    void Init(const Network::LocalSession& session, const Votes::VoteSubjectContainer& subjects,
              const Votes::VoteImagesContainer& images, const Votes::VotesStorage& votes);
    std::vector<ClanType> ClansInFavor(int voteId) const;

    Ref<LocalizeThis> _modificationTitle, _eventTitle, _modificationText;
    Ref<Image> _voteImage;
    UI::ClanObjects _clanIcons;
    /// What holds the icons, hidden when no clan was in favour.
    Ref<SceneObject> _inFavour;

    const Network::LocalSession* _session = nullptr;
    const Votes::VoteSubjectContainer* _subjects = nullptr;
    const Votes::VoteImagesContainer* _images = nullptr;
    const Votes::VotesStorage* _votes = nullptr;
};

} // namespace Vornhal::IslandEvents
