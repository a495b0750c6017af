/*
 * Answers questions about described types by filtering the registry's entries or the members that
 * a type collects from its levels. Members come back bound to an object, and the last two
 * functions take them in that form to read or write the value.
 */
#include "Engine/Data/Reflection.h"

namespace Vornhal::ReflectionExtended {

std::vector<const TypeInfo*> GetTypesImplementing(const TypeRegistry& registry,
                                                  const TypeInfo& parent) {
    std::vector<const TypeInfo*> types;
    for (const TypeRegistry::Entry& entry : registry.Entries()) {
        if (entry.Type != &parent && entry.Type->DerivesFrom(parent)) types.push_back(entry.Type);
    }
    return types;
}

std::vector<const TypeInfo*> GetClassesImplementing(const TypeRegistry& registry,
                                                    const TypeInfo& parent, bool allowAbstract) {
    auto types = GetTypesImplementing(registry, parent);
    if (!allowAbstract) std::erase_if(types, std::mem_fn(&TypeInfo::IsAbstract));
    return types;
}

std::vector<std::pair<std::string_view, std::any>> GetAllConstantFields(const TypeInfo& type) {
    std::vector<std::pair<std::string_view, std::any>> constants;
    // Only descriptions are read, so no object is needed. A name that two levels declare is not
    // filtered out.
    type.ForEachLevel(nullptr, [&](const TypeInfo& level, void*) {
        constants.insert(constants.end(), level.Constants.begin(), level.Constants.end());
    });
    return constants;
}

std::vector<TypeInfo::BoundMember> GetPropertiesOrFields(const TypeInfo& type,
                                                         std::string_view name, void* object) {
    auto members = type.AllMembers(object);
    std::erase_if(members, [&](const TypeInfo::BoundMember& bound) {
        return bound.Member->Name != name || bound.Member->Is == MemberInfo::Kind::Method;
    });
    return members;
}

std::any GetValueOfPropertyOrField(const TypeInfo::BoundMember& member) {
    // `Type` gives a field a `Get` only if its value is plain or an enumeration, so a list field
    // comes back empty.
    return member.Member->Get ? member.Member->Get(member.Object) : std::any();
}

void SetValueOfPropertyOrField(const TypeInfo::BoundMember& member, const std::any& value) {
    // The setters made by `Type` cast to the exact value type: an int offered to a float field
    // throws `std::bad_any_cast`.
    if (member.Member->Set) member.Member->Set(member.Object, value);
}

} // namespace Vornhal::ReflectionExtended
