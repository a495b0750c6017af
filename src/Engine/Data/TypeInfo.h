#pragma once

#include <any>
#include <functional>
#include <typeinfo>

#include "Engine/Data/Reader.h"

namespace Vornhal {

class Container;

/// Values of any type that a description attaches to a type or a member, for tools to find.
struct Annotated {
    std::vector<std::any> Annotations;

    template <class T>
    const T* FindAnnotation() const {
        for (const std::any& annotation : Annotations) {
            if (const T* found = std::any_cast<T>(&annotation)) return found;
        }
        return nullptr;
    }
};

/// A field, property or method. Its functions take an object of the type that declares it.
struct MemberInfo : Annotated {
    enum class Kind { Field, Property, Method };

    std::string_view Name;
    Kind Is = Kind::Field;
    bool IsRequired = false;
    /// Null for a method.
    const std::type_info* ValueType = nullptr;

    /// Stores what a file says. Empty for a method, and for a property without a setter.
    std::function<void(void* object, const DataNode&, const ReadContext&)> Load;
    /// For properties, and for fields of plain values. `Set` is empty wherever `Load` is.
    std::function<std::any(void* object)> Get;
    std::function<void(void* object, const std::any&)> Set;
    /// Reads a method's argument, if it has one, and returns the call ready to make.
    std::function<std::function<void(void* object)>(const DataNode&, const ReadContext&)> Prepare;
};

/// What is known of a type at run time. `TypeOf<T>()` makes it from `T::Describe`.
struct TypeInfo : Annotated {
    struct BaseInfo {
        const TypeInfo* Type;
        void* (*Upcast)(void*);
    };

    /// A member of this type or of a base, with the object as its declaring type.
    struct BoundMember {
        const MemberInfo* Member;
        void* Object;
    };

    std::string_view Name;
    bool IsAbstract = false;
    std::vector<BaseInfo> Bases;
    std::vector<MemberInfo> Members;
    std::vector<std::pair<std::string_view, std::any>> Constants;
    std::vector<std::function<void(void* object, Container&)>> Injections;
    std::vector<std::function<void(void* object, const DataNode&)>> Checks;

    /// True for the type itself too.
    bool DerivesFrom(const TypeInfo& other) const;

    /// True for the name of a base too.
    bool IsCalled(std::string_view name) const;

    /// Every member, the most basic type's first. `object` may be null.
    std::vector<BoundMember> AllMembers(void* object) const;

    /// The most derived member of that name.
    std::optional<BoundMember> FindMember(std::string_view name, void* object) const;

    /// Fills an object's fields from a map. An unknown or missing field is a mistake.
    void Load(void* object, const DataNode& fields, const ReadContext& context) const;

    /// Calls the injection methods, the most basic type's first.
    void Inject(void* object, Container& container) const;

    /// Visits the bases, the most basic first, and then this type.
    void ForEachLevel(void* object, const std::function<void(const TypeInfo&, void*)>& visit) const;
};

} // namespace Vornhal
