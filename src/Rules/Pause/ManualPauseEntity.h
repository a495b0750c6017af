/*
 * Holds one replicated value, the clan in whose name the game is paused, so a single field tells
 * both whether the game is paused and by whom. The setter stores whatever it is given; who may
 * pause is for its callers to check.
 */
#pragma once

#include "Common/Clans/ClanType.h"
#include "Foundation/Model/Model.h"
#include "Foundation/Storage/ModelsStorage.h"

namespace Vornhal::Pause {

/// Which clan has paused the game for everybody; `None` while it runs.
class ManualPauseEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "ManualPauseEntity";

    explicit ManualPauseEntity(int id) : Model(TYPE_ID, id) {
        Replicate("PauseRequestingClan", _pauseRequestingClan);
    }

    ClanType PauseRequestingClan() const { return _pauseRequestingClan.Value(); }
    void SetPauseRequestingClan(ClanType clan) { _pauseRequestingClan.SetValue(clan); }

private:
    SingleProperty<ClanType> _pauseRequestingClan{ClanType::None};
};

using ManualPauseStorage = SingleModelStorage<ManualPauseEntity>;

} // namespace Vornhal::Pause
