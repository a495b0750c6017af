#pragma once

#include "Engine/Data/Type.h"
#include "Engine/Images/Sprite.h"

namespace Vornhal::Votes {

/// The picture beside each subject.
struct VoteImagesContainer {
    std::map<int, Sprite> Images;

    /// No picture for a subject that is not listed.
    Sprite GetImageForVote(int id) const {
        const auto found = Images.find(id);
        return found == Images.end() ? Sprite() : found->second;
    }

    static void Describe(Type<VoteImagesContainer>& type) {
        type.Required("images", &VoteImagesContainer::Images);
    }
};

} // namespace Vornhal::Votes
