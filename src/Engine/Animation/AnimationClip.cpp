/*
 * Turns a data node into an AnimationClip. The node is read into a ClipFile, the clip starts as a
 * copy of the one that the file builds on, or empty, and the file's own tracks and calls are laid
 * over it. A track's address is split into object, component and property, and its values become
 * keyframes. The length grows to cover keys and calls unless one is stated or inherited.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Data/Type.h"

namespace Vornhal {
namespace {

using Aspect = AnimationClip::Aspect;

struct ClipFile {
    static void Describe(Type<ClipFile>& type) {
        type.Field("from", &ClipFile::From)
            .Field("length", &ClipFile::Length)
            .Field("loop", &ClipFile::Loops)
            .Field("tracks", &ClipFile::Tracks)
            .Field("calls", &ClipFile::Calls);
    }

    Asset<AnimationClip> From;
    // Optional, as is Loops, so that a value the file leaves out can be told from one it sets and
    // be inherited instead.
    std::optional<float> Length;
    std::optional<bool> Loops;
    DataNode Tracks;
    DataNode Calls;
};

/// "Arm.rotation", "Lamp:Light.intensity", or "scale" for the player's own object.
AnimationClip::Track ReadAddress(const DataNode& node) {
    static const std::map<std::string, Aspect> ASPECTS = {{"position", Aspect::Position},
                                                          {"rotation", Aspect::Rotation},
                                                          {"scale", Aspect::Scale},
                                                          {"active", Aspect::Active},
                                                          {"lookAt", Aspect::LookAt}};

    const std::string& text = node.Text();
    // The last dot counts, so object names may contain dots themselves. Without a dot, as in
    // "scale", the object stays empty, and npos + 1 wraps to 0, which makes the whole text the
    // property.
    const auto dot = text.rfind('.');
    AnimationClip::Track track{node, dot == text.npos ? "" : text.substr(0, dot)};
    track.Property = text.substr(dot + 1);
    // A colon marks a component's property, so "Lamp:Light.scale" means the Light's own member and
    // not the aspect.
    if (const auto colon = track.Object.find(':'); colon != text.npos) {
        track.Animates = Aspect::Property;
        // Copied before the resize below cuts it off the object's name.
        track.Component = track.Object.substr(colon + 1);
        track.Object.resize(colon);
    } else if (const auto aspect = ASPECTS.find(track.Property); aspect != ASPECTS.end()) {
        track.Animates = aspect->second;
    } else {
        node.Fail(fmt::format("an object has no '{}' to animate", track.Property));
    }
    return track;
}

/// A number, a vector, a flag or a colour.
Vector4 ReadValue(const DataNode& node, const ReadContext& context) {
    if (node.IsList()) {
        if (node.Items().size() > 4) node.Fail("expected four numbers at most");
        // Components that the list leaves out stay 0.
        Vector4 value(0);
        for (int i = 0; const DataNode& item : node.Items())
            value[i++] = Read<float>(item, context);
        return value;
    }
    const std::string& text = node.Text();
    if (text == "true" || text == "false") return Vector4(text == "true");
    // A lone number fills all four components, so a scale of 2 is even on every axis.
    if (text.find_first_of("-.0123456789") == 0) return Vector4(Read<float>(node, context));
    return Read<Color>(node, context).ToVector();
}

/// Keys by time, one constant value, or `{cycle: [...]}` spread evenly over the clip.
std::vector<Keyframes::Key> ReadKeys(const DataNode& node, std::optional<float> length,
                                     const ReadContext& context) {
    // The single key sits at time 0, so a constant does not lengthen the clip.
    if (!node.IsMap()) return {{0, ReadValue(node, context)}};
    std::vector<Keyframes::Key> keys;
    if (const DataNode* cycle = node.Find("cycle")) {
        if (!length || cycle->Items().empty()) node.Fail("a cycle needs values and a clip length");
        const std::size_t count = cycle->Items().size();
        // Goes one step past the last value and wraps to the first, so that the cycle ends where
        // it began: three values over 1.5 seconds give keys at 0, 0.5, 1 and 1.5.
        for (std::size_t i = 0; i <= count; ++i) {
            keys.push_back({*length * i / count, ReadValue(cycle->Items()[i % count], context)});
        }
        return keys;
    }
    for (const auto& [time, value] : ReadTimedValues(node, context)) {
        keys.push_back({time, ReadValue(value, context)});
    }
    return keys;
}

} // namespace

AnimationClip AnimationClip::FromData(const DataNode& node, const ReadContext& context) {
    auto file = Read<ClipFile>(node, context);
    AnimationClip clip = file.From ? *file.From : AnimationClip();
    // From here on an inherited length counts as a stated one: cycles spread over it, and it caps
    // the clip at the end.
    if (file.From && !file.Length) file.Length = clip.Length;
    // Settled before the tracks are read, because their keyframes need to know whether the clip
    // loops.
    clip.Loops = file.Loops.value_or(clip.Loops);

    for (const auto& [address, keys] : file.Tracks.Entries()) {
        Track track = ReadAddress(address);
        // A flag has nothing between on and off, so by default it switches exactly at its keys.
        const Ease usual = track.Animates == Aspect::Active ? Ease::Step : Ease::Smooth;
        track.Keys =
            Keyframes(ReadKeys(keys, file.Length, context),
                      keys.IsMap() ? ReadOr(keys, "ease", usual, context) : usual, clip.Loops);
        clip.Length = std::max(clip.Length, track.Keys.Duration());
        // A track replaces an earlier one with the same address, inherited or not; other inherited
        // tracks stay.
        std::erase_if(clip.Tracks,
                      [&](const Track& old) { return old.Address.Text() == track.Address.Text(); });
        clip.Tracks.push_back(std::move(track));
    }
    // ReadTimedValues fails on an empty map, so a file without calls must not get there. Calls add
    // to the inherited ones, so the joined list need not be in order of time.
    if (!file.Calls.IsNull()) {
        for (const auto& [time, method] : ReadTimedValues(file.Calls, context)) {
            clip.Calls.push_back({time, method});
            clip.Length = std::max(clip.Length, time);
        }
    }
    // A stated length wins even where keys or calls lie beyond it.
    clip.Length = file.Length.value_or(clip.Length);
    return clip;
}

} // namespace Vornhal
