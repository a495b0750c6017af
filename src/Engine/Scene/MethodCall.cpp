/*
 * Turns the text of a wired-up call into functions that are ready to run. The target is looked up
 * and the argument prepared while the file is read, so a wrong name fails then and not at the
 * call. Calling only checks that each target still lives.
 */
#include "Engine/Scene/MethodCall.h"

namespace Vornhal {
namespace {

struct CallText {
    std::string Path, Type, Method;
    DataNode Argument;
};

CallText Split(const DataNode& node) {
    std::string text = node.Text();
    CallText call;
    call.Argument = node.WithoutContent();
    // The argument is cut off first, so that a colon or dot in it does not split the call.
    // `Windows/Credits:UiView.Show(1.5)` gives the argument `1.5`, the path `Windows/Credits`, the
    // type `UiView` and the method `Show`.
    if (const auto open = text.find('('); open != text.npos && text.ends_with(')')) {
        call.Argument = node.WithText(text.substr(open + 1, text.size() - open - 2));
        text.resize(open);
    }
    if (const auto colon = text.find(':'); colon != text.npos) {
        call.Path = text.substr(0, colon);
        text.erase(0, colon + 1);
    }
    const auto dot = text.find('.');
    if (dot == text.npos) node.Fail("expected Component.Method");
    call.Type = text.substr(0, dot);
    call.Method = text.substr(dot + 1);
    return call;
}

Component* FindTarget(SceneObject& start, std::string_view type, bool searchAround) {
    for (SceneObject* scope = &start; scope; scope = searchAround ? scope->Parent() : nullptr) {
        if (Component* component = scope->GetComponent(type)) return component;
    }
    // The second pass widens the search one ancestor at a time, so the component found shares the
    // closest possible ancestor. A call that names its object skips this pass.
    for (SceneObject* scope = &start; scope && searchAround; scope = scope->Parent()) {
        for (Component* component : scope->AllComponents()) {
            if (component->GetType().IsCalled(type)) return component;
        }
    }
    return nullptr;
}

std::function<void()> Bind(const DataNode& node, const ReadContext& context) {
    const CallText call = Split(node);
    SceneObject& object = FindReferredObject(node.WithText(call.Path), context);
    if (call.Type == "Object" && call.Method == "SetActive") {
        return [target = Ref(object), isActive = Read<bool>(call.Argument, context)] {
            if (target) target->SetActive(isActive);
        };
    }

    Component* component = FindTarget(object, call.Type, call.Path.empty());
    if (!component) node.Fail(fmt::format("there is no {} near {}", call.Type, object.Path()));
    // Casting to `void*` gives the address of the complete object, whatever base the pointer had.
    const auto method =
        component->GetType().FindMember(call.Method, dynamic_cast<void*>(component));
    if (!method || !method->Member->Prepare) {
        node.Fail(fmt::format("{} has no method '{}'", call.Type, call.Method));
    }
    // `self` is a bare pointer, so it is used only after `target` has shown that the component
    // lives.
    return [target = Ref(component), self = method->Object,
            invoke = method->Member->Prepare(call.Argument, context)] {
        if (target) invoke(self);
    };
}

} // namespace

MethodCall MethodCall::FromData(const DataNode& node, const ReadContext& context) {
    MethodCall result;
    for (const DataNode& call : Read<std::vector<DataNode>>(node, context)) {
        result._calls.push_back(Bind(call, context));
    }
    return result;
}

void MethodCall::operator()() const {
    for (const auto& call : _calls) call();
}

} // namespace Vornhal
