#pragma once

#include "Common/Clans/ClanType.h"
#include "Foundation/Model/Model.h"
#include "Foundation/Storage/ModelsStorage.h"

namespace Vornhal::Pause {

/// Whose devices are suspended at one moment.
struct SystemPauseStatus {
    /// In the order in which they went away.
    std::vector<ClanType> PausedClans;
    /// The host's place in that list, or -1.
    int HostIndex = -1;

    bool IsHostPaused() const { return HostIndex >= 0 && HostIndex < std::ssize(PausedClans); }
};

/// The clans whose devices the operating system has suspended. Each is listed at most once.
class SystemPauseEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "SystemPauseEntity";

    explicit SystemPauseEntity(int id) : Model(TYPE_ID, id) {
        Replicate("RequestedClans", _requestedClans);
        Replicate("HostIndex", _hostIndex);
    }

    const ObservableList<ClanType>& RequestedClans() const { return _requestedClans; }
    int HostIndex() const { return _hostIndex.Value(); }
    SystemPauseStatus Status() const { return {_requestedClans.Items(), HostIndex()}; }
    bool IsHostPaused() const { return Status().IsHostPaused(); }

    void SetClanPauseStatus(ClanType clan, bool isPaused, bool isHost);

private:
    CollectionProperty<ClanType> _requestedClans;
    SingleProperty<int> _hostIndex{-1};
};

using SystemPauseStorage = SingleModelStorage<SystemPauseEntity>;

} // namespace Vornhal::Pause
