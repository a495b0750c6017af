/*
 * Registers what the screens need with the container. All installers here but ScreensInstaller
 * look up their views beneath their own object and bind the instances they find, so others can
 * receive them by type.
 */
#include "Screens/ScreenInstallers.h"

#include "Screens/Events/IslandEventPreviewView.h"
#include "Screens/Resources/ResourceBars.h"
#include "Screens/Tutorial/Tutorials.h"
#include "Screens/Votes/VotesView.h"

namespace Vornhal::UI {

namespace {

// Binds one view of each listed type, from left to right. A missing view throws, and those before
// it are bound by then.
template <class... Views>
void BindViews(Container& container, const SceneObject& root) {
    // The pointer's type gives T, which lets the message name the view even when the pointer is
    // null.
    const auto bind = [&]<class T>(T* view) {
        if (!view)
            throw std::logic_error(fmt::format("'{}' has no {}", root.Path(), TypeName<T>()));
        container.BindInstance(*view);
    };
    (bind(root.GetComponentInChildren<Views>()), ...);
}

} // namespace

void ScreensInstaller::InstallBindings(Container& container) {
    container.Bind<Trivia::TriviaRepository>().AtOnce();
}

void VotesInstaller::InstallBindings(Container& container) {
    container.BindShared(_palette);
    BindViews<Votes::View::VotesView, Votes::View::VoteDetailView>(container, Owner());
}

void IslandEventsInstaller::InstallBindings(Container& container) {
    BindViews<IslandEvents::IslandEventView, IslandEvents::IslandEventPreviewView>(container,
                                                                                   Owner());
}

void HudInstaller::InstallBindings(Container& container) {
    // The presenters of resources and trends take this view in their constructors.
    BindViews<IslandResources::ResourcesView>(container, Owner());
}

void InGameTutorialInstaller::InstallBindings(Container& container) {
    BindViews<Tutorial::InGameTutorialBehaviour>(container, Owner());
}

} // namespace Vornhal::UI
