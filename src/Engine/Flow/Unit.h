#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vornhal::Flows {

class FlowMachine;
class Linker;
class Unit;

/// One connection point of a unit. As a member of its unit it signs itself on.
class Port {
public:
    enum class Kind { Input, RequiredInput, Output, Branch };

    Port(const Port&) = delete;
    virtual ~Port() = default;

    const std::string& Key() const { return _key; }
    Kind GetKind() const { return _kind; }

    /// Takes what the graph says under this port's key.
    virtual void Connect(const DataNode& node, Linker& linker) = 0;

protected:
    Port(Unit* unit, std::string key, Kind kind);

private:
    std::string _key;
    Kind _kind;
};

/// One node of a flow graph. Its members are its ports and its services; `Run` is its act.
class Unit : public Referable {
public:
    virtual ~Unit() = default;

    /// When it is over, the flow goes on to the next step.
    virtual Routine Run() = 0;

    /// False for a unit that only gives a value.
    virtual bool IsStep() const { return true; }

    /// Makes the ports that depend on what the graph says.
    virtual void Define(const DataNode& /*settings*/, const ReadContext&) {}

    const std::vector<Port*>& Ports() const { return _ports; }

protected:
    FlowMachine& Machine() const { return *_machine; }

private:
    friend class Branch;
    friend class FlowMachine;
    friend class Linker;
    friend class Port;
    template <class>
    friend class Service;

    FlowMachine* _machine = nullptr;
    DataNode _place;
    std::vector<Port*> _ports;
    std::vector<std::function<void(Container&)>> _injections;
};

/// A step that is over at once.
class Action : public Unit {
    Routine Run() final;
    virtual void Act() = 0;
};

/// A unit that is never entered, only read.
class ValueUnit : public Unit {
    Routine Run() final { co_return; }
    bool IsStep() const final { return false; }
};

/// A control output: the steps that the graph lists under its key, if any.
class Branch final : public Port, public Referable {
public:
    Branch(Unit* unit, std::string key) : Port(unit, std::move(key), Kind::Branch) {}

    /// Ends when all of them have. An error names the step's place in its file.
    Routine Run() const;

    void Connect(const DataNode& node, Linker& linker) override;

private:
    std::vector<Unit*> _steps;
};

/// Where a flow begins, whenever its machine is triggered with its hook.
class EventUnit : public ValueUnit {
public:
    virtual std::string Hook() const = 0;

    Branch Then{this, "Then"};
};

/// What a unit needs from its scene's container. `Service<T*>` is optional, and may be null.
template <class T>
class Service {
public:
    using Type = std::remove_pointer_t<T>;

    explicit Service(Unit* unit) {
        unit->_injections.push_back([this](Container& container) {
            using Plain = std::remove_const_t<Type>;
            _service =
                std::is_pointer_v<T> ? container.TryResolve<Plain>() : &container.Resolve<Plain>();
        });
    }
    Service(const Service&) = delete;

    explicit operator bool() const { return _service != nullptr; }
    Type* operator->() const { return _service; }
    Type& operator*() const { return *_service; }

private:
    Type* _service = nullptr;
};

} // namespace Vornhal::Flows
