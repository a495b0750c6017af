/*
 * Lets a graph begin and end its story, open the event screen and block abilities. StartStory does
 * nothing but name the hook at which the graph is entered, and the name comes from StoryScene so
 * that both sides agree. The other units act when the flow reaches them, and only
 * DisplayEventOverlay holds it up.
 */
#include "Rules/Abilities/AbilitiesProvider.h"
#include "Screens/Events/IslandEventView.h"
#include "Stories/Playing/StoryScene.h"
#include "Stories/Units/Units.h"

namespace Vornhal::SkripUnits {
namespace {

struct StartStory final : EventUnit {
    std::string Hook() const override { return Stories::StoryScene::START_HOOK; }
};

struct FinishStory final : Action {
    Service<Stories::StoryScene> Story{this};

    void Act() override { Story->Finish(); }
};

/// The screen pauses the game, so the second wait counts from when everybody has continued.
struct DisplayEventOverlay final : Unit {
    Input<float> WaitBefore{this, "WaitBefore", 2};
    Input<float> WaitAfter{this, "WaitAfter", 8};
    Service<IslandEvents::IslandEventView> View{this};
    Service<GamePause> Pause{this};

    Routine Run() override {
        WaitForSecondsPausable before(WaitBefore(), *Pause);
        co_await before;
        View->UnveilEvent();
        WaitForSecondsPausable after(WaitAfter(), *Pause);
        co_await after;
    }
};

// There is no input for the wanted state, only a toggle, so a graph that blocks an ability has to
// enter such a unit again to free it.
struct ToggleAbilityAvailability final : Action {
    Input<AbilityId> Ability{this, "Ability", AbilityId::Relocate};
    Service<Abilities::AbilitiesProvider> Provider{this};

    void Act() override { Provider->ToggleAbilityBlock(Ability()); }
};

} // namespace

void AddStoryControl(UnitRegistry& units) {
    units.Add<StartStory>("Events", "Start Story");
    units.Add<FinishStory>("StoryControl", "Finish Story");
    units.Add<DisplayEventOverlay>("StoryControl", "Show Event UI");
    units.Add<ToggleAbilityAvailability>("Actions", "Toggle ability block");
}

} // namespace Vornhal::SkripUnits
