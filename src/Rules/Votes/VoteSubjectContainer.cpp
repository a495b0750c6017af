/*
 * Builds the list of vote subjects from the imported design data, once, in the constructor. Each
 * instance becomes a subject with its clans' attitudes and one modifier for each affected event
 * that isn't skipped, and it joins the list only if its id is new. Both lookups search that list
 * linearly. No method changes it afterwards, so the pointers and references that they return hold
 * for as long as the container keeps its list.
 */
#include "Rules/Votes/VoteSubjectContainer.h"

#include "Engine/Core/Log.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal::Votes {
namespace {

ImpactMode ParseImpactMode(const std::string& text) {
    for (const ImpactMode mode : EnumValues<ImpactMode>()) {
        // A cell may hold the mode's name in any letter case, or its number. Text that is no
        // number yields an empty optional, which equals no mode's value.
        const bool isItsName = ToLower(text) == ToLower(EnumName(mode));
        if (isItsName || TryParseInt(text) == static_cast<int>(mode)) return mode;
    }
    Log::Error("Couldn't parse impact mode: {}", text);
    return ImpactMode::Modify;
}

VoteSubject ImportSubject(const DataImporterModelRepository& store, const std::string& instance) {
    const auto field = [&](std::string_view name) {
        return DataImporterIndex(VoteSubjectContainer::IMPORT_NAME, instance, name);
    };

    VoteSubject subject{.Id = ExtractInteger(instance), .LocId = store.GetText(field("LocId"))};
    for (const ClanType clan : ClanSettings::PlayableClans) {
        const std::string& attitude = store.GetText(field(EnumName(clan)));
        // An attitude that doesn't parse as a number counts as 0, so it adds nothing to the clan's
        // reactions.
        subject.ClanAttitudes[ToInt(clan)] = TryParseInt(attitude).value_or(0);
    }

    const auto events = store.GetData(field("AffectedEvents"));
    // The same row index reads the priority, the impact mode and the resource columns, so a
    // skipped event must still use up its row.
    for (std::size_t row = 0; row < events.size(); ++row) {
        if (ToLower(events[row]).find("special") != std::string::npos) continue;
        EventModifier modifier{.VoteId = subject.Id,
                               .EventId = ExtractInteger(events[row]),
                               .Priority = store.GetInt(field("Priority"), row),
                               .TranslationId = subject.LocId,
                               .Mode = ParseImpactMode(store.GetText(field("EventImpact"), row))};
        for (const ClanType clan : ClanSettings::ClansByIndex) {
            modifier.ResourcesImpacts[ToInt(clan)] = store.GetInt(field(ToResourceName(clan)), row);
        }
        subject.EventsModifiers.push_back(std::move(modifier));
    }
    return subject;
}

} // namespace

VoteSubjectContainer::VoteSubjectContainer(const DataImporterModelRepository& store) {
    for (const std::string& instance : store.GetSystemInstances(IMPORT_NAME)) {
        VoteSubject subject = ImportSubject(store, instance);
        // Looked up before the subject is appended, as it would otherwise find itself.
        if (FindVoteSubject(subject.Id)) {
            throw DesignDataError(fmt::format("Two vote subjects have the id {}", subject.Id));
        }
        _subjects.push_back(std::move(subject));
    }
}

const VoteSubject* VoteSubjectContainer::FindVoteSubject(int id) const {
    const auto found = std::ranges::find(_subjects, id, &VoteSubject::Id);
    return found == _subjects.end() ? nullptr : &*found;
}

const VoteSubject& VoteSubjectContainer::GetVoteSubject(int id) const {
    if (const VoteSubject* subject = FindVoteSubject(id)) return *subject;
    throw std::out_of_range(fmt::format("Vote subject {} does not exist", id));
}

} // namespace Vornhal::Votes
