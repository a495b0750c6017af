/*
 * Carries typed values from outputs to inputs through a common form. When an input is connected,
 * LINK picks Wire for a single value or ListWire for a vector, and the input stores the function
 * it gets back. Calling the input then runs the output's getter, packs the result into a std::any
 * and unpacks it as the input's type. A plain value is instead read once, while linking.
 */
#pragma once

#include <ranges>

#include "Engine/Flow/Linker.h"

namespace Vornhal::Flows {

/// The form in which a `T` travels. Two ports fit when theirs is the same: so any number fits any
/// other, and an object fits each of its components.
template <class T>
struct Carried {
    using As = T;
    static As Pack(T value) { return value; }
    static T Unpack(As value) { return value; }
    static T FromFile(const DataNode& node, Linker& linker) {
        return Read<T>(node, linker.Context());
    }
};

// Numbers travel as double, so an int output of 3 reaches a float input as 3.0. Towards an int the
// fraction is cut: 2.7 gives 2 and -2.7 gives -2. The value must lie within the range of int, as
// the cast is undefined beyond it.
template <class T>
requires std::same_as<T, int> || std::same_as<T, float>
struct Carried<T> {
    using As = double;
    static As Pack(T value) { return value; }
    static T Unpack(As value) { return static_cast<T>(value); }
    static T FromFile(const DataNode& node, Linker& linker) {
        return Read<T>(node, linker.Context());
    }
};

template <class T>
struct Carried<Ref<T>> {
    using As = Ref<SceneObject>;

    static As Pack(const Ref<T>& value) {
        if constexpr (std::same_as<T, SceneObject>) {
            return value;
        } else {
            return value ? &value->Owner() : nullptr;
        }
    }

    static Ref<T> Unpack(const As& object) {
        if constexpr (std::same_as<T, SceneObject>) {
            return object;
        } else {
            // The carried form does not tell which components an object has, so a wired input
            // looks for its component when it is read. A null object stays null.
            return object ? &object->RequireComponent<T>() : nullptr;
        }
    }

    static Ref<T> FromFile(const DataNode& node, Linker& linker) {
        // Outside the try, so that only the search for the component has its error given a place
        // below.
        SceneObject& object = linker.FindObject(node);
        try {
            return Unpack(object);
        } catch (const std::logic_error& missing) {
            node.Fail(missing.what());
        }
    }
};

// The form is built from the elements' form, so lists of int and of float both travel as lists of
// double. There is no FromFile, because ListWire reads plain elements one at a time.
template <class T>
struct Carried<std::vector<T>> {
    using As = std::vector<typename Carried<T>::As>;

    static As Pack(const std::vector<T>& values) {
        const auto packed = values | std::views::transform(&Carried<T>::Pack);
        return {packed.begin(), packed.end()};
    }

    static std::vector<T> Unpack(const As& values) {
        const auto unpacked = values | std::views::transform(&Carried<T>::Unpack);
        return {unpacked.begin(), unpacked.end()};
    }
};

/// Its getter runs each time a connected input is read.
template <class T>
class Output final : public AnyOutput {
public:
    Output(Unit* unit, std::string key, std::function<T()> get)
        : AnyOutput(unit, std::move(key)), _get(std::move(get)) {}

    const std::type_info& Carries() const override { return typeid(typename Carried<T>::As); }
    // The any must hold exactly the type that Carries reports, as the any_cast in Wire accepts no
    // other.
    std::any Get() const override { return Carried<T>::Pack(_get()); }

private:
    std::function<T()> _get;
};

/// Makes the function that gives a `T` from what a graph says.
template <class T>
struct Wire {
    static bool Fits(const AnyOutput& output) {
        return output.Carries() == typeid(typename Carried<T>::As);
    }

    static std::function<T()> From(const AnyOutput& output, const DataNode& node) {
        if (!Fits(output)) node.Fail(fmt::format("'{}' is of the wrong type here", output.Key()));
        // The types are compared once, while linking. The output is held by reference, so its unit
        // must live as long as this function. Nothing is cached: two reads run the getter twice.
        return [&output] {
            return Carried<T>::Unpack(std::any_cast<typename Carried<T>::As>(output.Get()));
        };
    }

    static std::function<T()> Link(const DataNode& node, Linker& linker) {
        // Outputs are tried first, since a reference or a nested unit would otherwise be read as a
        // plain value.
        if (const AnyOutput* output = linker.FindOutput(node)) return From(*output, node);
        return [value = Carried<T>::FromFile(node, linker)] { return value; };
    }
};

/// A list is joined from single values and other lists. `Path/*` is the children of an object.
template <class T>
struct ListWire {
    using List = std::vector<T>;

    static std::function<List()> Link(const DataNode& node, Linker& linker) {
        std::vector<std::function<List()>> parts;
        // A node that is no list counts as a list of one.
        for (const DataNode& item : node.IsList() ? node.Items() : std::vector{node}) {
            parts.push_back(LinkPart(item, linker));
        }
        return [parts] {
            List joined;
            // Parts are read anew on each call and keep their order: [$ids, 7] gives 4, 5, 7 when
            // that output holds 4 and 5.
            for (const auto& part : parts) std::ranges::move(part(), std::back_inserter(joined));
            return joined;
        };
    }

    static std::function<List()> LinkPart(const DataNode& node, Linker& linker) {
        if (const AnyOutput* output = linker.FindOutput(node)) {
            // An output that does not give a single element must give a whole list, and From fails
            // if it gives neither.
            if (!Wire<T>::Fits(*output)) return Wire<List>::From(*output, node);
            return [get = Wire<T>::From(*output, node)] { return List{get()}; };
        }
        List values;
        if constexpr (std::same_as<T, Ref<SceneObject>>) {
            if (node.IsScalar() && node.Text().ends_with("/*")) {
                const DataNode parent =
                    node.WithText(node.Text().substr(0, node.Text().size() - 2));
                for (const auto& child : linker.FindObject(parent).Children())
                    values.emplace_back(*child);
                return [values] { return values; };
            }
        }
        values.push_back(Carried<T>::FromFile(node, linker));
        return [values] { return values; };
    }
};

template <class T>
inline constexpr auto LINK = &Wire<T>::Link;
// Vectors need this form, since Wire would call a FromFile that their Carried does not have.
template <class T>
inline constexpr auto LINK<std::vector<T>> = &ListWire<T>::Link;

/// A value that a unit reads by calling it. One without a default must be given by the graph.
template <class T>
class Input final : public Port {
public:
    // The function stays empty until Connect, and calling it before then throws
    // std::bad_function_call. The kind makes the linker insist on a value.
    Input(Unit* unit, std::string key) : Port(unit, std::move(key), Kind::RequiredInput) {}
    Input(Unit* unit, std::string key, T fallback)
        : Port(unit, std::move(key), Kind::Input), _get([fallback] { return fallback; }) {}

    T operator()() const { return _get(); }

    // Replaces the fallback, if there is one.
    void Connect(const DataNode& node, Linker& linker) override { _get = LINK<T>(node, linker); }

private:
    std::function<T()> _get;
};

using Place = Ref<SceneObject>;

} // namespace Vornhal::Flows
