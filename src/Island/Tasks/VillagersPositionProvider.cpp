/*
 * Lends a spot by taking it off the free list for the life of a claim.
 */
#include "Island/Tasks/VillagersPositionProvider.h"

#include "Foundation/Utilities/ListUtils.h"

namespace Vornhal::Villagers::TaskAnimations {

VillagersPositionProvider::Claim::Claim(VillagersPositionProvider& provider) {
    auto& available = provider._availablePoints;
    if (available.empty()) {
        // Leaves _provider null, so the destructor does not list a spot that another claim still
        // has to return.
        _spot = ListUtils::PickRandom(provider._allPoints);
        return;
    }
    const int index = Random::Range(0, static_cast<int>(available.size()));
    _provider = provider;
    _spot = available[index];
    // Comes after the copy, since it changes what sits at index.
    ListUtils::SwapRemove(available, index);
}

VillagersPositionProvider::Claim::~Claim() {
    if (_provider) _provider->_availablePoints.push_back(_spot);
}

} // namespace Vornhal::Villagers::TaskAnimations
