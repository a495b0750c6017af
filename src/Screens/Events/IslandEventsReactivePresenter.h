/*
 * Connects the event collection, the quorum and the votes to the two event views, with
 * subscriptions made in the constructor.
 */
#pragma once

#include "Foundation/Presentation/ReactivePresenter.h"
#include "Rules/Votes/ClientVotesController.h"
#include "Screens/Events/IslandEventPreviewView.h"

namespace Vornhal::IslandEvents {

/// Keeps the event screen and its banner on the current event.
class IslandEventsReactivePresenter final : public ReactivePresenter<IslandEventCollectionEntity> {
public:
    IslandEventsReactivePresenter(std::shared_ptr<IslandEventCollectionEntity> entity,
                                  IslandEventView& view, IslandEventPreviewView& preview,
                                  const IslandEventsController& controller,
                                  const Votes::ClientVotesController& votes);

private:
    void OnCurrentEventChanged(int eventId);

    // The views and the votes controller are held by reference, not owned, so they must outlive
    // the presenter and its subscriptions.
    IslandEventView& _view;
    IslandEventPreviewView& _preview;
    const Votes::ClientVotesController& _votes;
};

} // namespace Vornhal::IslandEvents
