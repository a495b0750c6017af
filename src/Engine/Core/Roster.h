#pragma once

#include <algorithm>
#include <vector>

namespace Vornhal {

/// Things that sign themselves on and off, such as the enabled components of one kind:
/// `Use<Roster<Animator>>().Add(*this)`. They may do so in the middle of a walk.
template <class T>
class Roster {
public:
    void Add(T& member) { _members.push_back(&member); }

    void Remove(const T& member) {
        const auto found = std::ranges::find(_members, &member);
        if (found == _members.end()) return;
        if (_walksInProgress == 0) {
            _members.erase(found);
        } else {
            *found = nullptr;
        }
    }

    /// In the order of signing on. One who signs on meanwhile waits for the next walk.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (_members[i]) visit(*_members[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(Roster& roster) : Walked(roster) { ++Walked._walksInProgress; }
        ~Walk() {
            if (--Walked._walksInProgress == 0) std::erase(Walked._members, nullptr);
        }
        Roster& Walked;
    };

    std::vector<T*> _members;
    int _walksInProgress = 0;
};

} // namespace Vornhal
