#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Names.h"

namespace Vornhal {

/// A service that is made with its container and started once that is complete.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service that is made with its container and told when that ends, before any is destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Makes a `T` from `Args`, with the rest of its constructor's arguments from a container.
template <class T, class... Args>
using Factory = std::function<std::unique_ptr<T>(Args...)>;

/// Makes, wires and owns the services of the application or of one scene. A request is answered by
/// the nearest container that binds the type.
///
/// Constructors, factory functions and injection methods say what they need by their parameters:
/// a reference is required, a pointer is optional.
class Container {
    struct Entry;

public:
    /// What `Bind` returns, to say more about the binding.
    template <class T>
    class Binding {
    public:
        /// Answers requests for these bases too.
        template <class... Bases>
        Binding As() const {
            (_container.Expose(typeid(Bases), _entry, &Upcast<T, Bases>), ...);
            return *this;
        }

        /// Made with the container, not on the first request.
        Binding AtOnce() const {
            _entry.IsMadeAtOnce = true;
            return *this;
        }

    private:
        friend class Container;
        Binding(Container& container, Entry& entry) : _container(container), _entry(entry) {}

        Container& _container;
        Entry& _entry;
    };

    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    ~Container();

    /// One shared `T`, made by its constructor with the most parameters.
    template <class T>
    Binding<T> Bind() {
        return BindMaker<T>([this] { return Create<T>(); });
    }

    /// One shared `T`, returned by `make` by value or in a smart pointer:
    /// `Bind<Clock>([](Loop& loop) { return Clock(loop, 30); })`.
    template <class T, class Function>
    Binding<T> Bind(Function make) {
        return BindMaker<T>([this, make = std::move(make)]() -> std::shared_ptr<T> {
            if constexpr (std::is_same_v<decltype(Invoke(make)), T>) {
                return std::shared_ptr<T>(new T(Invoke(make)));
            } else {
                return Invoke(make);
            }
        });
    }

    /// An object that lives elsewhere, and at least as long. It is neither started nor disposed.
    template <class T>
    Binding<std::remove_const_t<T>> BindInstance(T& object) {
        return BindShared(std::shared_ptr<T>(std::shared_ptr<void>(), &object));
    }

    /// A settings asset or another object with shared owners. It is neither started nor disposed.
    template <class T>
    Binding<std::remove_const_t<T>> BindShared(std::shared_ptr<T> object) {
        using Plain = std::remove_const_t<T>;
        Entry& entry = AddEntry(TypeName<Plain>());
        entry.Given = std::const_pointer_cast<Plain>(std::move(object));
        entry.Instance = entry.Given.get();
        return Binding<Plain>(*this, entry).template As<Plain>();
    }

    /// Answers requests for `Factory<T, Args...>`.
    template <class T, class... Args>
    void BindFactory() {
        BindShared(std::make_shared<Factory<T, Args...>>(
            [this](Args... args) { return Create<T>(std::forward<Args>(args)...); }));
    }

    template <class T>
    T& Resolve() {
        if (T* service = TryResolve<T>()) return *service;
        ThrowUnbound(TypeName<T>());
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(typeid(T), TypeName<T>()));
    }

    /// Every binding of the type, here and then in the containers above.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> services;
        for (void* service : FindAll(typeid(T))) services.push_back(static_cast<T*>(service));
        return services;
    }

    /// A new `T` for the caller to keep: `given` fills the first parameters, services the rest.
    template <class T, class... Given>
    std::unique_ptr<T> Create(Given&&... given) {
        return Construct < T,
               std::is_aggregate_v<T> ? 0 : MOST_DEPENDENCIES > (std::forward<Given>(given)...);
    }

    /// Keeps an object that nobody else does, and ends it like a service.
    template <class T>
    T& Own(std::unique_ptr<T> object) {
        return *Adopt(std::shared_ptr<T>(std::move(object)));
    }

    /// Calls a function with services for its parameters.
    template <class Function>
    decltype(auto) Invoke(const Function& function) {
        return InvokeLike(function, &Function::operator());
    }

    template <class T, class Class, class... Params>
    void Invoke(T& object, void (Class::*method)(Params...)) {
        std::apply(method, std::tuple<T&, Params...>{object, Argument<Params>()...});
    }

    /// Makes the services that are wanted at once, then starts those that ask for it.
    void Start();

    /// Disposes the services, newest first. The destructor does so if nobody has.
    void Dispose();

private:
    static constexpr std::size_t MOST_DEPENDENCIES = 18;

    struct Entry {
        std::string_view Name;
        std::function<void*()> Make;
        std::shared_ptr<void> Given;
        void* Instance = nullptr;
        bool IsMadeAtOnce = false;
        bool IsBeingMade = false;
    };

    struct Exposure {
        Entry* Source;
        void* (*Convert)(void*);
    };

    struct Owned {
        std::shared_ptr<void> Object;
        IInitializable* ToInitialize = nullptr;
        IDisposable* ToDispose = nullptr;
    };

    /// Stands in for one constructor parameter, and becomes whatever service that asks for.
    template <class Constructed>
    struct AnyService {
        template <class T>
        requires(std::is_class_v<T> && !std::is_same_v<std::remove_const_t<T>, Constructed>)
        operator T&() const {
            return Source->Resolve<std::remove_const_t<T>>();
        }
        template <class T>
        requires std::is_class_v<T>
        operator T*() const { return Source->TryResolve<std::remove_const_t<T>>(); }
        Container* Source;
    };

    template <class T, std::size_t>
    using Each = AnyService<T>;

    template <class T, class... Given, std::size_t... INDICES>
    static constexpr bool Accepts(std::index_sequence<INDICES...>) {
        return std::is_constructible_v<T, Given..., Each<T, INDICES>...>;
    }

    template <class T, std::size_t COUNT, class... Given>
    std::unique_ptr<T> Construct(Given&&... given) {
        if constexpr (COUNT == 0) {
            return std::make_unique<T>(std::forward<Given>(given)...);
        } else if constexpr (!Accepts<T, Given...>(std::make_index_sequence<COUNT>())) {
            return Construct<T, COUNT - 1>(std::forward<Given>(given)...);
        } else {
            // Braces, so that the dependencies are made from left to right.
            return [&]<std::size_t... INDICES>(std::index_sequence<INDICES...>) {
                return std::unique_ptr<T>(
                    new T{std::forward<Given>(given)..., Each<T, INDICES>{this}...});
            }
            (std::make_index_sequence<COUNT>());
        }
    }

    template <class Param>
    Param Argument() {
        if constexpr (std::is_pointer_v<Param>) {
            return TryResolve<std::remove_cv_t<std::remove_pointer_t<Param>>>();
        } else {
            return Resolve<std::remove_cvref_t<Param>>();
        }
    }

    template <class Function, class Result, class... Params>
    Result InvokeLike(const Function& function, Result (Function::*)(Params...) const) {
        return std::apply(function, std::tuple<Params...>{Argument<Params>()...});
    }

    template <class T, class Maker>
    Binding<T> BindMaker(Maker make) {
        Entry& entry = AddEntry(TypeName<T>());
        entry.Make = [this, make = std::move(make)] { return Adopt<T>(make()); };
        entry.IsMadeAtOnce =
            std::is_base_of_v<IInitializable, T> || std::is_base_of_v<IDisposable, T>;
        return Binding<T>(*this, entry).template As<T>();
    }

    template <class T>
    T* Adopt(std::shared_ptr<T> object) {
        Owned& owned = _owned.emplace_back(Owned{object});
        if constexpr (std::is_base_of_v<IInitializable, T>) owned.ToInitialize = object.get();
        if constexpr (std::is_base_of_v<IDisposable, T>) owned.ToDispose = object.get();
        return object.get();
    }

    template <class T, class Base>
    static void* Upcast(void* object) {
        Base* base = static_cast<T*>(object);
        return base;
    }

    [[noreturn]] void ThrowUnbound(std::string_view name) const;
    Entry& AddEntry(std::string_view name);
    void Expose(std::type_index type, Entry& entry, void* (*convert)(void*));
    void* Find(std::type_index type, std::string_view name);
    std::vector<void*> FindAll(std::type_index type);
    void* InstanceOf(Entry& entry);

    Container* _parent;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<std::type_index, std::vector<Exposure>> _exposures;
    std::vector<Owned> _owned;
};

} // namespace Vornhal
