#pragma once

#include "Engine/Scene/Scene.h"

namespace Vornhal {

/// Copies of a prefab that are used again and again. The pool fills to its initial size when its
/// container starts, and grows without limit.
template <class T>
class Pool : public IInitializable {
public:
    Pool(Scene& scene, Prefab prefab, int initialSize)
        : _scene(scene),
          _prefab(std::move(prefab)),
          _initialSize(initialSize),
          _home(scene.Root().CreateChild(fmt::format("{}Pool", TypeName<T>()))) {}

    void Initialize() override {
        while (_size < _initialSize) Grow();
    }

    /// An active instance.
    T& Spawn() {
        if (_idle.empty()) Grow();
        T& item = *_idle.back();
        _idle.pop_back();
        item.Owner().SetActive(true);
        OnSpawned(item);
        return item;
    }

    /// Takes an instance back and deactivates it. One that is back already is left alone.
    void Despawn(T& item) {
        if (!_home || std::ranges::find(_idle, Ref(item)) != _idle.end()) return;
        _idle.emplace_back(item);
        OnDespawned(item);
        item.Owner().SetActive(false);
        item.Owner().SetParent(*_home);
    }

    int Size() const { return _size; }
    int IdleCount() const { return static_cast<int>(_idle.size()); }

protected:
    virtual void OnCreated(T&) {}
    virtual void OnSpawned(T&) {}
    virtual void OnDespawned(T&) {}

private:
    void Grow() {
        ++_size;
        T& item = _scene.Instantiate<T>(_prefab, &*_home, Scene::Activity::Inactive);
        _idle.emplace_back(item);
        OnCreated(item);
    }

    Scene& _scene;
    Prefab _prefab;
    int _initialSize;
    int _size = 0;
    Ref<SceneObject> _home;
    std::vector<Ref<T>> _idle;
};

} // namespace Vornhal
