/*
 * Blends in linear gain and takes and gives parameters in decibels. Loading fills the groups and
 * states and enters the first state. From then on TransitionTo fixes where each group's blend
 * starts and ends, and Advance moves the groups along it. An override takes the place of the
 * blended gain when a level is read, but the blend runs on beneath it, so clearing it returns to
 * wherever the blend has got to.
 */
#include "Engine/Sound/AudioMixer.h"

namespace Vornhal {
namespace {

float ToGain(float decibels) {
    // At -80 the formula would still give 0.0001, so the floor is turned into a true 0.
    return decibels <= AudioMixer::SILENCE ? 0 : std::pow(10.f, decibels / 20);
}

float ToDecibels(float gain) {
    // The logarithm of a zero gain is minus infinity, which the maximum lifts to -80.
    return std::max(AudioMixer::SILENCE, 20 * std::log10(gain));
}

} // namespace

void AudioMixer::Group::Describe(Type<Group>& type) {
    type.Field("parent", &Group::Parent).Field("parameter", &Group::Parameter);
}

AudioMixer AudioMixer::FromData(const DataNode& node, const ReadContext& context) {
    AudioMixer mixer;
    for (const DataNode::Entry& entry : node.Require("groups").Entries()) {
        const auto group = Read<Group>(entry.Value, context);
        // Gain climbs from parent to parent and needs the chain to end. As the group is stored
        // only afterwards, one that names itself is turned down too.
        if (!group.Parent.empty() && !mixer.HasGroup(group.Parent)) {
            entry.Value.Fail("a group's parent is listed before it");
        }
        mixer._groups[entry.Name()] = group;
    }
    const auto& states = node.Require("states").Entries();
    for (const DataNode::Entry& state : states) {
        for (const DataNode::Entry& level : state.Value.Entries()) {
            if (!mixer.HasGroup(level.Name())) level.Key.Fail("there is no such group");
        }
        mixer._states[state.Name()] = Read<std::map<std::string, float>>(state.Value, context);
    }
    if (!states.empty()) mixer.TransitionTo(states.front().Name(), 0);
    return mixer;
}

float AudioMixer::Gain(const std::string& name) const {
    const Group& group = _groups.at(name);
    const float own = group.Override ? ToGain(*group.Override) : group.Gain;
    return group.Parent.empty() ? own : own * Gain(group.Parent);
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    for (const auto& [_, group] : _groups) {
        if (group.Parameter == name) return group.Override.value_or(ToDecibels(group.Gain));
    }
    return std::nullopt;
}

void AudioMixer::TransitionTo(const std::string& state, float seconds) {
    const auto levels = _states.find(state);
    if (levels == _states.end()) throw std::out_of_range("The mixer has no state " + state);
    for (auto& [name, group] : _groups) {
        const auto level = levels->second.find(name);
        group.BlendStart = group.Gain;
        // A group that the state leaves out goes to gain 1, which is 0 dB; it does not keep its
        // level.
        group.BlendEnd = level == levels->second.end() ? 1 : ToGain(level->second);
    }
    _blendSeconds = seconds;
    _blendElapsed = 0;
    // With 0 seconds the progress is 1 and the new levels hold at once.
    Advance(0);
}

void AudioMixer::Advance(float seconds) {
    _blendElapsed += seconds;
    const float progress = _blendSeconds > 0 ? _blendElapsed / _blendSeconds : 1;
    for (auto& [_, group] : _groups)
        group.Gain = Math::Lerp(group.BlendStart, group.BlendEnd, progress);
}

void AudioMixer::Override(std::string_view parameter, std::optional<float> decibels) {
    for (auto& [_, group] : _groups) {
        if (group.Parameter == parameter) group.Override = decibels;
    }
}

} // namespace Vornhal
