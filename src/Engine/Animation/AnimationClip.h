#pragma once

#include "Engine/Animation/AnimationCurve.h"

namespace Vornhal {

/// Changes to the objects below a player over time. docs/animation.md gives the format.
struct AnimationClip {
    static constexpr auto FOLDER = "clips/";

    /// Position, rotation and scale are offsets from the object's rest pose.
    enum class Aspect { Position, Rotation, Scale, Active, LookAt, Property };

    struct Track {
        /// As the file names it; the same text in two clips is the same channel.
        DataNode Address;
        std::string Object;
        Aspect Animates = Aspect::Position;
        std::string Component;
        std::string Property;
        Keyframes Keys;
    };

    struct Call {
        float Time;
        DataNode Method;
    };

    static AnimationClip FromData(const DataNode& node, const ReadContext& context);

    float Length = 0;
    bool Loops = false;
    std::vector<Track> Tracks;
    std::vector<Call> Calls;
};

} // namespace Vornhal
