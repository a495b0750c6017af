/*
 * Looks up sound clips and limits in maps, and adds chance where the data leaves a choice. Each
 * Item overload finds the list of clips under its key and hands it to Pick. A missing key is no
 * error: Under turns it into an empty value, which ends as an empty clip or a limit of 0.
 */
#include "Audio/Effects/SfxRepository.h"

#include "Foundation/Utilities/ListUtils.h"

namespace Vornhal::Audio {
namespace {

/// The value under a key, or an empty one.
template <class Key, class Value>
const Value& Under(const std::map<Key, Value>& map, Key key) {
    // Static because the function returns a reference, and a local would be gone by then. Each
    // pair of key and value types has its own, and the braces make an int 0.
    static const Value NOTHING{};
    const auto found = map.find(key);
    return found == map.end() ? NOTHING : found->second;
}

// The test for an empty list comes first, so PickRandom gets at least one clip to choose from.
AudioClip Pick(const std::vector<AudioClip>& clips) {
    return clips.empty() ? AudioClip() : ListUtils::PickRandom(clips);
}

} // namespace

void SfxRepository::Voices::Describe(Type<Voices>& type) {
    type.Field("states", &Voices::States).Field("moods", &Voices::Moods);
}

void SfxRepository::Describe(Type<SfxRepository>& type) {
    type.Field("clanChange", &SfxRepository::ClanChangeSound)
        .Field("emoticon", &SfxRepository::EmoticonSound)
        .Field("relocation", &SfxRepository::RelocationSound)
        .Field("win", &SfxRepository::WinSound)
        .Field("lose", &SfxRepository::LoseSound)
        .Field("ui", &SfxRepository::_ui)
        .Field("clans", &SfxRepository::_clans)
        .Field("tasks", &SfxRepository::_tasks)
        .Field("bodies", &SfxRepository::_bodies)
        .Field("animals", &SfxRepository::_animals)
        .Field("female", &SfxRepository::_female)
        .Field("male", &SfxRepository::_male);
}

AudioClip SfxRepository::Item(UIEffect effect) const {
    return Pick(Under(_ui, effect));
}

AudioClip SfxRepository::Item(ClanType clan) const {
    return Pick(Under(_clans, clan));
}

AudioClip SfxRepository::Item(ClanTaskPair clanTask) const {
    // For a clan with no entry, the inner call gives an empty catalogue, the outer one an empty
    // list and Pick an empty clip, so neither level needs a check here.
    return Pick(Under(Under(_tasks, clanTask.Clan), clanTask.Task));
}

AudioClip SfxRepository::Item(BodyType body) const {
    return Pick(Under(_bodies, body));
}

AudioClip SfxRepository::Item(AnimalSpecies species) const {
    return Pick(Under(_animals, species));
}

AudioClip SfxRepository::Item(VillagerState state, bool isMale) const {
    // The voice is chosen first; a state missing from it is not looked for in the other voice.
    return Pick(Under((isMale ? _male : _female).States, state));
}

AudioClip SfxRepository::Item(VillagerMood mood, bool isMale) const {
    return Pick(Under((isMale ? _male : _female).Moods, mood));
}

void SfxSettings::Describe(Type<SfxSettings>& type) {
    type.Required("animalInterval", &SfxSettings::_animalsSoundIntervalRange)
        .Field("taskLimits", &SfxSettings::_taskSoundsLimits)
        .Field("stateLimits", &SfxSettings::_stateSoundsLimits);
}

int SfxSettings::GetTaskSoundsLimit(ClanTaskPair clanTask) const {
    // An unlisted clan yields an empty inner map, which in turn yields 0 for the task.
    return Under(Under(_taskSoundsLimits, clanTask.Clan), clanTask.Task);
}

int SfxSettings::GetStateSoundsLimit(VillagerState state) const {
    return Under(_stateSoundsLimits, state);
}

float SfxSettings::GetAnimalSoundInterval() const {
    // The vector serves as a pair of bounds, x first and y second, not as a position.
    return Random::Range(_animalsSoundIntervalRange.x, _animalsSoundIntervalRange.y);
}

} // namespace Vornhal::Audio
