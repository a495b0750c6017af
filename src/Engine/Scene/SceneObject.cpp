/*
 * Keeps a tree of named objects in step with its ownership, transforms and components.
 * `LeaveParent` and `Adopt` change the owning list, the back pointer and the transform's parent
 * together. Whether an object is active depends on its own flags and on its parent; a change
 * settles the flags of the branch first and then tells the components. A new object is held until
 * `Release`, so components can be attached and injected before they wake.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/SceneManager.h"

namespace Vornhal {

// Children go before components, and the newest first in both. The order is spelled out because a
// vector does not promise one for its elements.
SceneObject::~SceneObject() {
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

// The root's name is left out: the root is "/", its child `Window` is "/Window", and `Title` below
// that is "/Window/Title".
std::string SceneObject::Path() const {
    if (!_parent) return "/";
    return _parent->_parent ? _parent->Path() + "/" + _name : "/" + _name;
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) == isActive) return;
    RefreshActivity();
    if (_parent) _parent->ChildrenChanged.Raise();
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    if (&parent == _parent) return;
    // A branch moved under one of its own objects would own itself and hang from no scene.
    if (!_parent || parent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("{} cannot move under {}", Path(), parent.Path()));
    }
    // Read before `LeaveParent` cuts the link to the old space. Only position and rotation can be
    // restored; the world scale follows the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    parent.Adopt(LeaveParent());
    // The new parent may be in another scene, whose container and manager the whole branch uses
    // from now on.
    ForEachObject([&](SceneObject& object) { object._scene = parent._scene; });
    if (keep == Keep::WorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
    }
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = CreateHeldChild(std::move(name));
    child.Release();
    return child;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp<int>(index, 0, std::ssize(siblings) - 1);
    // With A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C. The objects
    // between shift by one and keep their order.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
    _parent->ChildrenChanged.Raise();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Takes one name and passes on the rest, so "Window/Title" looks for `Title` in `Window`. An empty
// path is the object itself. Among children of the same name only the first is entered, even if
// the rest of the path exists only in another.
SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (name.empty()) return _scene->Root().Find(rest);
    if (name == ".") return Find(rest);
    if (name == "..") return _parent ? _parent->Find(rest) : nullptr;
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child == _children.end() ? nullptr : (*child)->Find(rest);
}

SceneObject* SceneObject::FindAtAnyDepth(std::string_view path) {
    std::vector<SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (SceneObject* found = queue[i]->Find(path)) return found;
        for (const auto& child : queue[i]->_children) queue.push_back(child.get());
    }
    return nullptr;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    for (const auto& component : _components) {
        if (component->GetType().IsCalled(typeName)) return component.get();
    }
    return nullptr;
}

std::vector<Component*> SceneObject::AllComponents() const {
    std::vector<Component*> all;
    const auto gather = [&all](const SceneObject& object, const auto& gatherBelow) -> void {
        for (const auto& component : object._components) all.push_back(component.get());
        for (const auto& child : object._children) gatherBelow(*child, gatherBelow);
    };
    gather(*this, gather);
    return all;
}

void SceneObject::Destroy() {
    if (!_parent) throw std::logic_error("A scene's root ends only with its scene");
    _scene->Manager().Doom(*this);
}

void SceneObject::ThrowMissing(std::string_view component) const {
    throw std::logic_error(fmt::format("{} in {} has no {}", Path(), _scene->Path(), component));
}

SceneObject& SceneObject::CreateHeldChild(std::string name) {
    std::unique_ptr<SceneObject> child(new SceneObject(*_scene, std::move(name)));
    SceneObject& created = *child;
    Adopt(std::move(child));
    return created;
}

void SceneObject::Release() {
    _isHeld = false;
    RefreshActivity();
    if (_parent) _parent->ChildrenChanged.Raise();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->_owner = this;
    component->_type = &type;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::InjectAndWake(Component& component) {
    Inject(component, _scene->Services());
    component.FollowActivity();
}

// The flag is set before the call, so a component is injected once at most, even if its injection
// leads back to it. The cast gives the address of the complete object, which can differ from that
// of its `Component` part.
void SceneObject::Inject(Component& component, Container& container) {
    if (std::exchange(component._isInjected, true)) return;
    component._type->Inject(dynamic_cast<void*>(&component), container);
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->SetParentSpace(this);
    _children.push_back(std::move(child));
    ChildrenChanged.Raise();
}

// Needs a parent. The pointer is moved out before its slot is erased, since erasing it would
// destroy this object. The caller becomes the owner.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    SetParentSpace(nullptr);
    std::exchange(_parent, nullptr)->ChildrenChanged.Raise();
    return self;
}

void SceneObject::RefreshActivity() {
    // Every flag is settled before any component hears of it.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->FollowActivity();
}

// Stops where the result is unchanged, as nothing below can differ then. If a parent is switched
// on above a child with `_isActive` false, the child stays false and its branch is not visited.
void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActive && !_isHeld && (!_parent || _parent->_isActiveInHierarchy);
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void SceneObject::ForEachObject(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (const auto& child : _children) child->ForEachObject(visit);
}

// Components are told while handles to them still work, and only if they have woken. The list is
// gathered again for the routines, as `OnDestroy` may have added components.
void SceneObject::Retire() {
    _isHeld = true;
    RefreshActivity();
    for (Component* component : AllComponents()) {
        if (component->_hasWoken) Log::Guarded([&] { component->OnDestroy(); });
    }
    for (Component* component : AllComponents()) component->StopAllRoutines();
    ForEachObject([](SceneObject& object) {
        object.EndLife();
        for (const auto& component : object._components) component->EndLife();
    });
}

SceneObject& FindReferredObject(const DataNode& path, const ReadContext& context) {
    if (!context.Object) path.Fail("only a scene or a prefab can refer to an object");
    // For `Title` named by "/Window/Button", this tries "/Window/Button/Title", "/Window/Title"
    // and then "/Title".
    for (SceneObject* scope = context.Object; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path.Text())) return *found;
    }
    // The application scene, which is outermost, is nobody's stage.
    const Scene* outer = context.Object->GetScene().Outer();
    if (outer && outer->Outer()) {
        if (SceneObject* found = outer->Root().FindAtAnyDepth(path.Text())) return *found;
    }
    path.Fail(fmt::format("there is no object '{}' near {}", path.Text(), context.Object->Path()));
}

} // namespace Vornhal
