#pragma once

namespace Vornhal {

/// The bodies that villagers and other characters wear.
enum class BodyType {
    None,
    AdminFemale,
    AdminMale,
    Alien,
    Angel,
    ArmyMan,
    GloboFemale,
    GloboMale,
    Kronvald,
    NovatarFemale,
    NovatarMale,
    OutsideTrader,
    Refugee,
    Robot,
    SoccerPlayer,
    TelliFemale,
    TelliMale,
    Tourist,
    Grumbald,
    MuricanDorvek = Grumbald,
    VertiFemale,
    VertiMale,
};

} // namespace Vornhal
