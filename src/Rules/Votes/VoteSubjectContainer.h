#pragma once

#include "Foundation/DesignData/DataImporterModelRepository.h"
#include "Rules/Votes/VoteSubject.h"

namespace Vornhal::Votes {

/// Every subject of the design data.
class VoteSubjectContainer {
public:
    static constexpr auto IMPORT_NAME = "Votes";

    explicit VoteSubjectContainer(const DataImporterModelRepository& store);

    /// In sheet order.
    const std::vector<VoteSubject>& GetAllVoteSubjects() const { return _subjects; }

    /// Null for an unknown id.
    const VoteSubject* FindVoteSubject(int id) const;

    /// Throws for an unknown id.
    const VoteSubject& GetVoteSubject(int id) const;

private:
    std::vector<VoteSubject> _subjects;
};

} // namespace Vornhal::Votes
