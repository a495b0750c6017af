/*
 * Hands the component types of the screens to the type registry it is given, so that the engine
 * can know them by type. UiView goes in first, then the in-game screens through a call of their
 * own, then the remaining groups such as clan selection, pause and lobby. It keeps no state of its
 * own.
 */
#include "Screens/ScreensTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Screens/Base/UiView.h"
#include "Screens/ClanSelection/ClanSelectionCameraBehaviour.h"
#include "Screens/Debugging/HostButtons.h"
#include "Screens/EndGame/EndGameUI.h"
#include "Screens/GameScreensTypes.h"
#include "Screens/Hud/ShadowDistanceManipulator.h"
#include "Screens/Lobby/LobbySpectatorUi.h"
#include "Screens/Lobby/TapestryController.h"
#include "Screens/Menu/InGameOptionsMenu.h"
#include "Screens/Menu/MainMenuTransitions.h"
#include "Screens/Pause/AiReplaceView.h"
#include "Screens/Pause/PauseInstaller.h"

namespace Vornhal {

// A new component of these screens belongs in one of the lists below; the in-game ones go through
// RegisterGameScreensTypes.
void RegisterScreensTypes(TypeRegistry& registry) {
    registry.Add<UI::UiView>();
    RegisterGameScreensTypes(registry);
    registry.Add<Menu::MainMenuTransitions, Menu::InGameOptionsMenu>();
    registry.Add<ClanSelection::ClanSelectionUI, ClanSelection::ClanSelectorButtonUI,
                 ClanSelection::ClanSelectionBannerUI, ClanSelection::ResourceDescriptionBanner,
                 ClanSelection::ClanSelectionCameraBehaviour>();
    registry.Add<Pause::PauseInstaller, Pause::ManualPauseView, Pause::SystemPauseView,
                 Pause::AiReplaceView>();
    registry.Add<UI::ClanSkin, UI::ShadowDistanceManipulator, EndGame::EndGameUI>();
    registry.Add<Lobby::TapestryController, Lobby::LobbySpectatorUi, Lobby::SpectateServerView>();
    registry.Add<Votes::VotesTester, IslandEvents::IslandEventsDebugger>();
}

} // namespace Vornhal
