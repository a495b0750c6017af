#pragma once

namespace Vornhal {

/// What a villager is doing instead of its task. Only `Normal` is productive.
enum class VillagerState {
    Normal,
    Applaud,
    Dance,
    Greet,
    WaveGoodbye,
    Fear,
    Asleep,
    Dead,
    Laugh,
    Like,
    Move,
};

enum class VillagerMood { Normal, Happy, Sad, Angry, Apathy };

enum class VillagerLivingStatus { Normal, Dead, Departed };

/// `Main` is the clan's own work at home; `Roam` and `Rare` lead out of the clan's area.
enum class VillagerTask { Main, Roam, Rare, Idle };

} // namespace Vornhal
