#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Button.h"
#include "Network/Session/ApplicationSession.h"

namespace Vornhal::UI::History {

/// One page of the history. It is filled when it is first shown.
class HistoryScreenModule : public Component {
public:
    static void Describe(Type<HistoryScreenModule>& type);

    void Show();
    void Hide() { Owner().SetActive(false); }

protected:
    virtual void BuildModuleImpl(const GameStatistics& statistics) = 0;

    const GameScore& Score() const { return _session->GameScore; }
    const ClanVisualSettingsRepository& Clans() const { return *_clans; }

private:
    void InitModule(const Network::ApplicationSession& session,
                    const ClanVisualSettingsRepository& clans);

    const Network::ApplicationSession* _session = nullptr;
    const ClanVisualSettingsRepository* _clans = nullptr;
    bool _isBuilt = false;
};

/// Tells how the last game went, one module at a time.
class HistoryScreen final : public Component {
public:
    static void Describe(Type<HistoryScreen>& type);

    void SwitchModule(Ref<HistoryScreenModule> module);

private:
    void Start() override;

    std::vector<Ref<HistoryScreenModule>> _modules;
    Ref<HistoryScreenModule> _defaultModule;
    Ref<Button> _defaultModuleButton;
};

} // namespace Vornhal::UI::History
