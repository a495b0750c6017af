#pragma once

#include "Engine/Data/Type.h"

namespace Vornhal {

/// A tree of groups, each with a level in decibels. Named mix states give the levels, except where
/// the game has taken one over through its exposed parameter.
class AudioMixer {
public:
    static constexpr float SILENCE = -80;

    /// The mixer starts in the first state that the file lists.
    static AudioMixer FromData(const DataNode& node, const ReadContext& context);

    bool HasGroup(const std::string& group) const { return _groups.contains(group); }

    /// The linear gain from a group to the output.
    float Gain(const std::string& group) const;

    /// Nothing for a name that is not exposed.
    std::optional<float> GetParameter(std::string_view name) const;
    void SetParameter(std::string_view name, float decibels) { Override(name, decibels); }
    /// Gives the level back to the mix states.
    void ClearParameter(std::string_view name) { Override(name, std::nullopt); }

    /// Blends from the present levels. Throws for a state that the mixer lacks.
    void TransitionTo(const std::string& state, float seconds);
    void Advance(float seconds);

private:
    struct Group {
        static void Describe(Type<Group>& type);

        std::string Parent;
        std::string Parameter;
        std::optional<float> Override;
        /// Linear, so that a cross-fade does not dip in the middle.
        float Gain = 1, BlendStart = 1, BlendEnd = 1;
    };

    void Override(std::string_view parameter, std::optional<float> decibels);

    std::map<std::string, Group> _groups;
    std::map<std::string, std::map<std::string, float>> _states;
    float _blendSeconds = 0;
    float _blendElapsed = 0;
};

} // namespace Vornhal
