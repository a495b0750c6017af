#pragma once

#include <unordered_map>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// The objects and properties below one root that clips move. Each is a channel, found when a
/// clip first names it; its value at that moment is its rest value.
class Rig {
public:
    explicit Rig(SceneObject& root) : _root(root) {}

    /// Finds the clip's channels ahead of its first pose. One that is missing throws.
    void Bind(const AnimationClip& clip) { ChannelsOf(clip); }

    /// Remembers the present pose as the one that `Pose` blends from.
    void BeginBlend();

    /// Shows the clip at a time. Channels that it does not name, and with no clip all of them, are
    /// at rest. A weight below 1 mixes in the remembered pose.
    void Pose(const AnimationClip* clip, float time, float weight = 1);

private:
    struct Channel {
        std::string Address;
        std::function<void(Vector4)> Write;
        Vector4 Rest;
        Vector4 Shown = Rest;
        Vector4 BlendStart = Rest;
        Vector4 Wanted = Rest;
        /// It is written in every pose that names it, since it depends on more than its own value.
        bool IsVolatile = false;
        bool IsNamed = false;
    };

    const std::vector<int>& ChannelsOf(const AnimationClip& clip);
    Channel MakeChannel(const AnimationClip::Track& track) const;

    SceneObject& _root;
    std::vector<Channel> _channels;
    std::unordered_map<const AnimationClip*, std::vector<int>> _channelsByClip;
};

} // namespace Vornhal
