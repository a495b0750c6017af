/*
 * Shows one module of the history at a time and hides the rest. Start picks the default module,
 * and SwitchModule changes it later; a module's Show fills it from the session's statistics before
 * making it visible.
 */
#include "Screens/History/HistoryScreen.h"

namespace Vornhal::UI::History {

void HistoryScreenModule::Describe(Type<HistoryScreenModule>& type) {
    type.Inject(&HistoryScreenModule::InitModule);
}

void HistoryScreenModule::Show() {
    const auto& statistics = _session->GameStatistics;
    // The order of the test matters: without statistics _isBuilt stays false, so a later Show can
    // still build. Once they exist, the exchange lets the build run a single time.
    if (statistics && !std::exchange(_isBuilt, true)) BuildModuleImpl(*statistics);
    Owner().SetActive(true);
}

void HistoryScreenModule::InitModule(const Network::ApplicationSession& session,
                                     const ClanVisualSettingsRepository& clans) {
    _session = &session;
    _clans = &clans;
}

void HistoryScreen::Describe(Type<HistoryScreen>& type) {
    type.Required("modules", &HistoryScreen::_modules)
        .Required("defaultModule", &HistoryScreen::_defaultModule)
        .Required("defaultModuleButton", &HistoryScreen::_defaultModuleButton)
        .Method("SwitchModule", &HistoryScreen::SwitchModule);
}

void HistoryScreen::SwitchModule(Ref<HistoryScreenModule> module) {
    for (const auto& other : _modules) other.Get() == module.Get() ? other->Show() : other->Hide();
}

void HistoryScreen::Start() {
    _defaultModuleButton->Select();
    SwitchModule(_defaultModule);
}

} // namespace Vornhal::UI::History
