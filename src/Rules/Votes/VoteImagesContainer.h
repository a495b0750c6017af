#pragma once

#include "Engine/Data/Type.h"
#include "Engine/Images/Sprite.h"

namespace Vornhal::Votes {

/// The picture beside each subject.
struct VoteImagesContainer {
    std::map<int, Sprite> Images;

    const Sprite& GetImageForVote(int id) const {
        if (const auto found = Images.find(id); found != Images.end()) return found->second;
        throw std::out_of_range(fmt::format("Vote subject {} has no picture", id));
    }

    static void Describe(Type<VoteImagesContainer>& type) {
        type.Required("images", &VoteImagesContainer::Images);
    }
};

} // namespace Vornhal::Votes
