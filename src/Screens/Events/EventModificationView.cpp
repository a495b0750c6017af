/*
 * Fills the page that explains a vote's effect on an event. Show combines the modifier with the
 * event for the texts, takes the picture by vote id, and asks ClansInFavor for the supporters
 * whose icons to display. The injected containers and storage are held by pointer, so they must
 * outlive the view.
 */
#include "Screens/Events/EventModificationView.h"

namespace Vornhal::IslandEvents {

void EventModificationView::Describe(Type<EventModificationView>& type) {
    // inFavour goes through Field, not Required, and Show accepts it being null.
    type.Required("modificationTitle", &EventModificationView::_modificationTitle)
        .Required("eventTitle", &EventModificationView::_eventTitle)
        .Required("modificationText", &EventModificationView::_modificationText)
        .Required("voteImage", &EventModificationView::_voteImage)
        .Required("clanIcons", &EventModificationView::_clanIcons)
        .Field("inFavour", &EventModificationView::_inFavour)
        .Inject(&EventModificationView::Init);
}

void EventModificationView::Show(const Votes::EventModifier& modifier, const IslandEvent& event) {
    Owner().SetActive(true);
    _eventTitle->Localize(_subjects->GetVoteSubject(modifier.VoteId).LocId + ".title");
    _modificationTitle->Localize(modifier.Mode == Votes::ImpactMode::Cancel
                                     ? "menu.cancelledByVote"
                                     : "menu.modifiedByVote");
    // The key ends with this player's clan, so each clan can read its own account of the change.
    _modificationText->Localize(
        fmt::format("{}.{}.{}", event.LocId, modifier.TranslationId, EnumName(_session->Clan())));
    _voteImage->SetSprite(_images->GetImageForVote(modifier.VoteId));
    const std::vector<ClanType> inFavour = ClansInFavor(modifier.VoteId);
    UI::ShowOnly(_clanIcons, inFavour);
    // The villagers' votes have no badge, and a row of no badges would say nothing.
    if (_inFavour) _inFavour->SetActive(std::ranges::any_of(inFavour, IsPlayable));
}

void EventModificationView::Init(const Network::LocalSession& session,
                                 const Votes::VoteSubjectContainer& subjects,
                                 const Votes::VoteImagesContainer& images,
                                 const Votes::VotesStorage& votes) {
    _session = &session;
    _subjects = &subjects;
    _images = &images;
    _votes = &votes;
}

// Finds the first history entry with this vote id and converts its stored integers to clans. The
// result is empty when the storage holds no votes or the history has no such entry, and Show then
// hides the row of icons.
std::vector<ClanType> EventModificationView::ClansInFavor(int voteId) const {
    const auto votes = _votes->Value();
    if (!votes) return {};
    const auto& history = votes->VotingHistory().Items();
    const auto entry = std::ranges::find(history, voteId, &Votes::VotingHistoryEntry::VoteId);
    if (entry == history.end()) return {};

    std::vector<ClanType> clans;
    std::ranges::transform(entry->VotedInFavor, std::back_inserter(clans), ClanFromInt);
    return clans;
}

} // namespace Vornhal::IslandEvents
