/*
 * Adds the component types of the in-game screens to a type registry, in groups that roughly
 * follow the screens' areas. Using directives between the groups let the calls name most types
 * without their namespace.
 */
#include "Screens/GameScreensTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Screens/EndGame/GameScoreUI.h"
#include "Screens/Events/IslandEventPreviewView.h"
#include "Screens/Glossary/GlossaryView.h"
#include "Screens/History/HistoryTables.h"
#include "Screens/History/ResourceGraph.h"
#include "Screens/Hud/InGameUi.h"
#include "Screens/Resources/ResourceBars.h"
#include "Screens/ScreenInstallers.h"
#include "Screens/Timeline/TimelineView.h"
#include "Screens/Tutorial/TutorialCanvas.h"
#include "Screens/Tutorial/Tutorials.h"
#include "Screens/Votes/VotesView.h"

namespace Vornhal {

// Each using directive holds from its own line to the end of the function, so the visible
// namespaces pile up. A short name found in two of them would be ambiguous, and moving a group
// above its directive would stop its names from resolving.
void RegisterGameScreensTypes(TypeRegistry& registry) {
    using namespace UI;
    registry.Add<ScreensInstaller, AwaitingQuorumUI>();
    // No directive brings in Abilities, so its types are qualified.
    registry
        .Add<HudInstaller, InGameUi, Abilities::AbilityDisplay, Abilities::VillagersCountDisplay>();
    registry.Add<TimelineView, TimelineBanner, TimelineIndicator, VoteTimelineIndicator>();

    using namespace IslandResources;
    registry.Add<ResourcesView, TrendedResourceBarView, ScoreScreenResourceBarView>();
    registry.Add<ResourceDeltaBarUI, DeltaIndicator>();

    using namespace Votes::View;
    // The directive above names the nested View, which does not bring in the other names of Votes.
    registry.Add<VotesInstaller, VotesView, VotesViewSkin, VoteDetailView, VoteModifiersInfo>();
    registry.Add<VoteSubjectUi, VoteBarUi, VoteBarSlider, VoteBarSummary, VoteBarOverview,
                 ClanVoteUi>();

    using namespace IslandEvents;
    registry.Add<IslandEventsInstaller, IslandEventView, EventModificationView,
                 IslandEventPreviewView>();

    using namespace History;
    // GameScoreUI belongs to UI and is found through the first directive.
    registry.Add<GameScoreUI, HistoryScreen, ResourceGraphView, ResourceGraph>();
    registry.Add<ResourceStatisticsView, ResourceStatisticsRow, RelocationMatrixView>();

    using namespace Trivia;
    registry.Add<GlossaryView, GlossaryEntryButton, GlossaryLinkButton>();

    using namespace Tutorial;
    registry.Add<InGameTutorialInstaller, InGameTutorialBehaviour, MenuTutorialBehaviour>();
    registry.Add<TutorialCanvas, ResetTutorialButton>();
}

} // namespace Vornhal
