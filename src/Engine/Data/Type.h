#pragma once

#include "Engine/Data/Assets.h"
#include "Engine/Data/TypeInfo.h"
#include "Engine/Services/Container.h"

namespace Vornhal {

template <class T>
const TypeInfo& TypeOf();

/// How a component or a settings struct tells files what it has:
///
///     void PauseView::Describe(Type<PauseView>& type) {
///         type.Base<UiView>()
///             .Required("reasonText", &PauseView::_reasonText)
///             .Method("RequestPauseToggle", &PauseView::RequestPauseToggle)
///             .Inject(&PauseView::Init);
///     }
///
/// A class without a `Describe` of its own inherits its base's; one with its own names the base.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    template <class Parent>
    Type& Base() {
        _info.Bases.push_back({&TypeOf<Parent>(), [](void* object) -> void* {
                                   return static_cast<Parent*>(static_cast<T*>(object));
                               }});
        return *this;
    }

    /// A file may leave it out, and it keeps its initial value.
    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*field) {
        return AddField<Value>(name, Locator<Value, Owner>{field});
    }

    template <class Value, class Owner>
    Type& Required(std::string_view name, Value Owner::*field) {
        Field(name, field)._info.Members.back().IsRequired = true;
        return *this;
    }

    /// A value that is read, and perhaps written, through methods.
    template <class Getter, class Setter = std::nullptr_t>
    Type& Property(std::string_view name, Getter get, Setter set = nullptr) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        MemberInfo& member = Add(name, MemberInfo::Kind::Property, &typeid(Value));
        member.Get = [get](void* object) -> std::any { return std::invoke(get, Self(object)); };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            member.Set = [set](void* object, const std::any& value) {
                std::invoke(set, Self(object), std::any_cast<const Value&>(value));
            };
            member.Load = [set](void* object, const DataNode& node, const ReadContext& context) {
                std::invoke(set, Self(object), Read<Value>(node, context));
            };
        }
        return *this;
    }

    /// A method that a file may call, with one argument at most.
    template <class Owner, class... Param>
    requires(sizeof...(Param) <= 1) Type& Method(std::string_view name,
                                                 void (Owner::*method)(Param...)) {
        Add(name, MemberInfo::Kind::Method, nullptr).Prepare =
            [method](const DataNode& argument, const ReadContext& context) {
                if (argument.IsNull() != (sizeof...(Param) == 0)) {
                    argument.Fail(sizeof...(Param) ? "the method needs an argument"
                                                   : "the method takes no argument");
                }
                static_cast<void>(context);
                return std::bind_front(&Call<Owner, Param...>, method,
                                       Read<std::remove_cvref_t<Param>>(argument, context)...);
            };
        return *this;
    }

    /// A method that is called with services from the scene's container, before the object wakes.
    template <class Owner, class... Params>
    Type& Inject(void (Owner::*method)(Params...)) {
        _info.Injections.push_back([method](void* object, Container& container) {
            container.Invoke(Self(object), method);
        });
        return *this;
    }

    /// A method `(const DataNode& fields)` that is called once the fields are read. It may finish
    /// the object, or refuse it with `fields.Fail(...)`.
    template <class Function>
    Type& Check(Function check) {
        _info.Checks.push_back([check](void* object, const DataNode& fields) {
            std::invoke(check, Self(object), fields);
        });
        return *this;
    }

    Type& Constant(std::string_view name, std::any value) {
        _info.Constants.emplace_back(name, std::move(value));
        return *this;
    }

    /// Annotates the member named last or, before any member, the type.
    Type& Annotate(std::any annotation) {
        Annotated& target =
            _info.Members.empty() ? static_cast<Annotated&>(_info) : _info.Members.back();
        target.Annotations.push_back(std::move(annotation));
        return *this;
    }

private:
    /// Finds one field in an object.
    template <class Value, class Owner>
    struct Locator {
        Value& operator()(void* object) const { return Self(object).*Pointer; }
        Value Owner::*Pointer;
    };

    static T& Self(void* object) { return *static_cast<T*>(object); }

    template <class Owner, class... Param>
    static void Call(void (Owner::*method)(Param...), std::remove_cvref_t<Param>... argument,
                     void* object) {
        (Self(object).*method)(std::move(argument)...);
    }

    template <class Value>
    Type& AddField(std::string_view name, auto locate) {
        MemberInfo& member = Add(name, MemberInfo::Kind::Field, &typeid(Value));
        member.Load = [locate](void* object, const DataNode& node, const ReadContext& context) {
            locate(object) = Read<Value>(node, context);
        };
        if constexpr (PlainValue<Value> || Enumeration<Value>) {
            member.Get = [locate](void* object) -> std::any { return locate(object); };
            member.Set = [locate](void* object, const std::any& value) {
                locate(object) = std::any_cast<const Value&>(value);
            };
        }
        return *this;
    }

    MemberInfo& Add(std::string_view name, MemberInfo::Kind kind, const std::type_info* valueType) {
        return _info.Members.emplace_back(MemberInfo{{}, name, kind, false, valueType});
    }

    TypeInfo& _info;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

namespace Detail {

template <class T, class Describer>
void Describe(Type<T>& type, void (*describe)(Type<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(type);
    } else {
        type.template Base<Describer>();
    }
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo INFO = [] {
        TypeInfo info{{}, TypeName<T>(), std::is_abstract_v<T>};
        if constexpr (Described<T>) {
            Type<T> type(info);
            Detail::Describe(type, &T::Describe);
        }
        return info;
    }();
    return INFO;
}

/// A described struct is a map of its fields.
template <class T>
T ReadFields(const DataNode& node, const ReadContext& context) {
    T value{};
    TypeOf<T>().Load(&value, node, context);
    return value;
}

template <class T>
requires(Described<T> && !ReadsItself<T>) struct Reader<T> {
    static T Read(const DataNode& node, const ReadContext& context) {
        return ReadFields<T>(node, context);
    }
};

} // namespace Vornhal
