/*
 * Passes changes of the current event id to the event screen and its banner, and quorum changes to
 * the screen alone.
 */
#include "Screens/Events/IslandEventsReactivePresenter.h"

namespace Vornhal::IslandEvents {

IslandEventsReactivePresenter::IslandEventsReactivePresenter(
    std::shared_ptr<IslandEventCollectionEntity> entity, IslandEventView& view,
    IslandEventPreviewView& preview, const IslandEventsController& controller,
    const Votes::ClientVotesController& votes)
    : ReactivePresenter(std::move(entity)), _view(view), _preview(preview), _votes(votes) {
    _subscriptions +=
        controller.QuorumChanged.Subscribe(&view, &IslandEventView::AwaitedPlayersChanged);
    _subscriptions += _entity->GetProperty<int>("Current").Subscribe(
        this, &IslandEventsReactivePresenter::OnCurrentEventChanged);
}

void IslandEventsReactivePresenter::OnCurrentEventChanged(int eventId) {
    const IslandEvent* event = _entity->GetIslandEvent(eventId);
    // An id without an event means nothing is current, so both the screen and the banner are put
    // away.
    if (!event) {
        _view.ClearEvent();
        _preview.SetShown(false);
        return;
    }
    const Votes::EventModifier* modifier = _votes.GetEventModifierFromVotes(eventId);
    _view.PrepareEvent(*event, modifier);
    // PrepareEvent makes the same PlaysStory test, so the banner comes out just when the screen
    // waits for a story.
    _preview.SetShown(PlaysStory(*event, modifier));
}

} // namespace Vornhal::IslandEvents
