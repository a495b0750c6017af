/*
 * Writes sampled clip values to the objects and components below a root. Each distinct track
 * address becomes a channel, made when a clip first needs it, with a rest value, the value last
 * shown and a writer. Pose samples the clip into its channels, then goes through all of them, so
 * those that the clip does not name return to rest. For a smooth change of clip, BeginBlend has to
 * come before the first Pose of the new one.
 */
#include "Engine/Animation/Rig.h"

namespace Vornhal {
namespace {

using Aspect = AnimationClip::Aspect;
using Writer = std::function<void(Vector4)>;

// The rest transform is captured when the writer is made, and each value is applied to that, not
// to the current transform, so repeated writes do not add up.
Writer TransformWriter(Aspect aspect, Ref<SceneObject> object) {
    switch (aspect) {
    case Aspect::Position:
        return [object, rest = object->LocalPosition()](Vector4 offset) {
            object->SetLocalPosition(rest + Vector3(offset));
        };
    case Aspect::Rotation:
        return [object, rest = object->LocalRotation()](Vector4 degrees) {
            object->SetLocalRotation(rest * Math::Euler(degrees));
        };
    case Aspect::Scale:
        return [object, rest = object->LocalScale()](Vector4 factor) {
            object->SetLocalScale(rest * Vector3(factor));
        };
    // A flag that is being blended from 0 to 1 switches once it reaches 0.5.
    case Aspect::Active: return [object](Vector4 flag) { object->SetActive(flag.x >= 0.5f); };
    default: return [object](Vector4 point) { object->LookAt(point); };
    }
}

// Empty for types that cannot be animated. any_cast wants the exact type, so an int or a double is
// among them.
std::optional<Vector4> ToNumbers(const std::any& value) {
    if (const auto* flag = std::any_cast<bool>(&value)) return Vector4(*flag);
    if (const auto* number = std::any_cast<float>(&value)) return Vector4(*number);
    if (const auto* vector = std::any_cast<Vector2>(&value)) return Vector4(*vector, 0, 0);
    if (const auto* vector = std::any_cast<Vector3>(&value)) return Vector4(*vector, 0);
    if (const auto* color = std::any_cast<Color>(&value)) return color->ToVector();
    return std::nullopt;
}

std::any FromNumbers(Vector4 numbers, const std::type_info& type) {
    if (type == typeid(bool)) return numbers.x >= 0.5f;
    if (type == typeid(float)) return numbers.x;
    if (type == typeid(Vector2)) return Vector2(numbers);
    if (type == typeid(Vector3)) return Vector3(numbers);
    // Color is the one type left, as MakeChannel accepts only properties that ToNumbers can
    // convert.
    return Color{numbers.x, numbers.y, numbers.z, numbers.w};
}

} // namespace

void Rig::BeginBlend() {
    // Starting from what is shown, not from the old clip's value, lets a new blend interrupt a
    // running one without a jump.
    for (Channel& channel : _channels) channel.BlendStart = channel.Shown;
}

void Rig::Pose(const AnimationClip* clip, float time, float weight) {
    if (clip) {
        // The indices are in the order of the tracks, so the counter pairs each channel with its
        // track.
        for (std::size_t track = 0; const int index : ChannelsOf(*clip)) {
            _channels[index].Wanted = clip->Tracks[track++].Keys.Sample(time);
            _channels[index].IsNamed = true;
        }
    }
    for (Channel& channel : _channels) {
        // Takes the mark and clears it in one go, ready for the next Pose.
        const bool isNamed = std::exchange(channel.IsNamed, false);
        Vector4 value = isNamed ? channel.Wanted : channel.Rest;
        // From 0 to a wanted 10, a weight of 0.25 shows 2.5.
        if (weight < 1) value = glm::mix(channel.BlendStart, value, weight);
        const bool hasChanged = std::exchange(channel.Shown, value) != value;
        // A look-at channel is written in every Pose that names it, since the object may have
        // moved while the point stayed the same. Unnamed, it is left alone, as it has no rest
        // direction to return to. Other channels are written only on a change.
        if (channel.IsVolatile ? isNamed : hasChanged) channel.Write(value);
    }
}

const std::vector<int>& Rig::ChannelsOf(const AnimationClip& clip) {
    // Clips are known by their address, so a clip's tracks must not change after its first pose.
    if (const auto known = _channelsByClip.find(&clip); known != _channelsByClip.end()) {
        return known->second;
    }
    std::vector<int> indices;
    for (const AnimationClip::Track& track : clip.Tracks) {
        const auto found = std::ranges::find(_channels, track.Address.Text(), &Channel::Address);
        // For a new address this is the current size, exactly where push_back then puts the
        // channel. Indices stay valid when the vector grows, unlike pointers.
        indices.push_back(static_cast<int>(found - _channels.begin()));
        if (found == _channels.end()) _channels.push_back(MakeChannel(track));
    }
    return _channelsByClip[&clip] = std::move(indices);
}

Rig::Channel Rig::MakeChannel(const AnimationClip::Track& track) const {
    SceneObject* object = _root.FindAtAnyDepth(track.Object);
    if (!object) {
        track.Address.Fail(fmt::format("there is no '{}' below {}", track.Object, _root.Path()));
    }
    if (track.Animates != Aspect::Property) {
        // Rest in the track's own terms: a factor of 1 for scale, the present state for active,
        // and 0 for offsets, which changes nothing.
        const bool restsAtOne = track.Animates == Aspect::Scale ||
                                (track.Animates == Aspect::Active && object->IsActive());
        Channel channel{track.Address.Text(), TransformWriter(track.Animates, object),
                        Vector4(restsAtOne)};
        channel.IsVolatile = track.Animates == Aspect::LookAt;
        return channel;
    }

    Component* component = object->GetComponent(track.Component);
    // The cast to void* gives the start of the most derived object, to go with the component's own
    // type.
    const auto property =
        component ? component->GetType().FindMember(track.Property, dynamic_cast<void*>(component))
                  : std::nullopt;
    // A property that cannot be set is refused in the same way as one that does not exist.
    const auto rest = property && property->Member->Set
                          ? ToNumbers(property->Member->Get(property->Object))
                          : std::nullopt;
    if (!rest)
        track.Address.Fail(fmt::format("{} has nothing like that to animate", object->Path()));
    return {track.Address.Text(),
            [target = Ref(component), bound = *property](Vector4 value) {
                // The member was bound when the channel was made, so it is written only while the
                // reference to its component still holds.
                if (target)
                    bound.Member->Set(bound.Object, FromNumbers(value, *bound.Member->ValueType));
            },
            *rest};
}

} // namespace Vornhal
