#pragma once

#include "Engine/Data/TypeRegistry.h"

/// Questions about the program's own types, answered from their descriptions.
namespace Vornhal::ReflectionExtended {

template <class Annotation>
struct TypeWithAttribute {
    const TypeInfo* ObjectType;
    Annotation ObjectAttribute;
};

template <class Annotation>
struct MemberWithAttribute {
    const MemberInfo* Member;
    Annotation MemberAttribute;
};

/// The registered types that derive from `parent`, without `parent` itself.
std::vector<const TypeInfo*> GetTypesImplementing(const TypeRegistry& registry,
                                                  const TypeInfo& parent);
std::vector<const TypeInfo*> GetClassesImplementing(const TypeRegistry& registry,
                                                    const TypeInfo& parent, bool allowAbstract);

/// Those of the bases included.
std::vector<std::pair<std::string_view, std::any>> GetAllConstantFields(const TypeInfo& type);

/// One for each level that declares the name, the most basic first, each bound to `object`.
std::vector<TypeInfo::BoundMember> GetPropertiesOrFields(const TypeInfo& type,
                                                         std::string_view name, void* object);

/// Empty for a member that has no value to give.
std::any GetValueOfPropertyOrField(const TypeInfo::BoundMember& member);

/// Does nothing to a member that cannot be written.
void SetValueOfPropertyOrField(const TypeInfo::BoundMember& member, const std::any& value);

/// A type inherits its bases' annotations; its own comes first.
template <class Annotation>
std::vector<TypeWithAttribute<Annotation>> GetClassesWithAttribute(const TypeRegistry& registry) {
    std::vector<TypeWithAttribute<Annotation>> found;
    for (const TypeRegistry::Entry& entry : registry.Entries()) {
        const Annotation* nearest = nullptr;
        entry.Type->ForEachLevel(nullptr, [&](const TypeInfo& level, void*) {
            if (const auto* annotation = level.FindAnnotation<Annotation>()) nearest = annotation;
        });
        if (nearest) found.push_back({entry.Type, *nearest});
    }
    return found;
}

template <class Annotation>
std::vector<MemberWithAttribute<Annotation>> GetMembersWithAttributeOfClass(const TypeInfo& type) {
    std::vector<MemberWithAttribute<Annotation>> found;
    for (const TypeInfo::BoundMember& bound : type.AllMembers(nullptr)) {
        if (const auto* annotation = bound.Member->FindAnnotation<Annotation>()) {
            found.push_back({bound.Member, *annotation});
        }
    }
    return found;
}

template <class Annotation>
std::vector<MemberWithAttribute<Annotation>> GetMethodsWithAttributeOfClass(const TypeInfo& type) {
    auto found = GetMembersWithAttributeOfClass<Annotation>(type);
    std::erase_if(found,
                  [](const auto& each) { return each.Member->Is != MemberInfo::Kind::Method; });
    return found;
}

} // namespace Vornhal::ReflectionExtended
