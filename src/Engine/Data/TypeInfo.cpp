/*
 * Walks a type's tree of bases to answer questions about it and to apply its description to an
 * object. Lookups start at the type itself and go on into its bases, while listing, checking and
 * injecting go through ForEachLevel, bases first. Each step to a base passes the object through
 * that base's Upcast, so a member's functions get the object as the type that declares it.
 */
#include "Engine/Data/TypeInfo.h"

namespace Vornhal {

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || std::ranges::any_of(Bases, [&](const BaseInfo& base) {
               return base.Type->DerivesFrom(other);
           });
}

bool TypeInfo::IsCalled(std::string_view name) const {
    return Name == name || std::ranges::any_of(Bases, [&](const BaseInfo& base) {
               return base.Type->IsCalled(name);
           });
}

std::vector<TypeInfo::BoundMember> TypeInfo::AllMembers(void* object) const {
    std::vector<BoundMember> members;
    ForEachLevel(object, [&](const TypeInfo& level, void* self) {
        for (const MemberInfo& member : level.Members) members.push_back({&member, self});
    });
    return members;
}

std::optional<TypeInfo::BoundMember> TypeInfo::FindMember(std::string_view name,
                                                          void* object) const {
    // The type's own members come first, so they hide a base's member of the same name. Between
    // bases the first listed wins, with its own bases searched before the next one.
    const auto own = std::ranges::find(Members, name, &MemberInfo::Name);
    if (own != Members.end()) return BoundMember{&*own, object};
    for (const BaseInfo& base : Bases) {
        if (const auto found = base.Type->FindMember(name, base.Upcast(object))) return found;
    }
    return std::nullopt;
}

void TypeInfo::Load(void* object, const DataNode& fields, const ReadContext& context) const {
    for (const DataNode::Entry& entry : fields.Entries()) {
        const auto field = FindMember(entry.Name(), object);
        // A method or a property without a setter has no Load, so naming it in a file fails just
        // as an unknown name does.
        if (!field || !field->Member->Load) {
            entry.Key.Fail(fmt::format("{} has no field '{}'", Name, entry.Name()));
        }
        field->Member->Load(field->Object, entry.Value, context);
    }
    // This pass waits until the fields of all levels are stored, so a check may read any of them.
    // Within a level, the required fields are tested before the checks run.
    ForEachLevel(object, [&](const TypeInfo& level, void* self) {
        for (const MemberInfo& member : level.Members) {
            if (member.IsRequired && !fields.Find(member.Name)) {
                fields.Fail(fmt::format("{} needs its field '{}'", Name, member.Name));
            }
        }
        for (const auto& check : level.Checks) check(self, fields);
    });
}

void TypeInfo::Inject(void* object, Container& container) const {
    ForEachLevel(object, [&](const TypeInfo& level, void* self) {
        for (const auto& inject : level.Injections) inject(self, container);
    });
}

void TypeInfo::ForEachLevel(void* object,
                            const std::function<void(const TypeInfo&, void*)>& visit) const {
    // A base reached along two paths is visited once for each.
    for (const BaseInfo& base : Bases) base.Type->ForEachLevel(base.Upcast(object), visit);
    visit(*this, object);
}

} // namespace Vornhal
