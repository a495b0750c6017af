#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace Vornhal {

/// Tells whether one `Referable` still exists.
class Lifeline {
public:
    Lifeline() = default;

    bool IsAlive() const { return _isAlive && *_isAlive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Referable;
    explicit Lifeline(std::shared_ptr<const bool> isAlive) : _isAlive(std::move(isAlive)) {}

    std::shared_ptr<const bool> _isAlive;
};

/// Base of whatever a `Ref` may point to, or a routine may be a member of.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Lifeline GetLifeline() const { return Lifeline(_isAlive); }
    bool IsAlive() const { return *_isAlive; }

protected:
    Referable() = default;
    ~Referable() { EndLife(); }

    /// Makes every handle read null, ahead of the destructor.
    void EndLife() { *_isAlive = false; }

private:
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: it reads null once its object is destroyed, and throws if followed then.
/// Two handles to one object stay equal afterwards, so a handle can be a key.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifeline(object ? object->GetLifeline() : Lifeline()) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _lifeline.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _lifeline.IsAlive(); }

    T* operator->() const {
        if (!_lifeline.IsAlive()) ThrowEmptyRef();
        return _object;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref&) const = default;
    bool operator==(const T* object) const { return Get() == object; }

private:
    friend struct std::hash<Ref>;

    T* _object = nullptr;
    Lifeline _lifeline;
};

} // namespace Vornhal

template <class T>
struct std::hash<Vornhal::Ref<T>> {
    std::size_t operator()(const Vornhal::Ref<T>& ref) const { return hash<T*>()(ref._object); }
};
