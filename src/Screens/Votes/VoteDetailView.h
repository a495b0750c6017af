#pragma once

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Panel.h"
#include "Foundation/Localization/LocalizeThis.h"
#include "Foundation/Presentation/Command.h"
#include "Network/Connection/IConnection.h"
#include "Rules/Votes/VoteImagesContainer.h"
#include "Rules/Votes/VoteSubjectContainer.h"
#include "Screens/Base/UiView.h"
#include "Screens/Pause/PauseCauses.h"

namespace Vornhal::Votes::View {

/// Presents the subjects of a voting one after another, and later any one of them again. On a
/// spectator's device it turns the pages by itself.
class VoteDetailView final : public UI::UiView {
public:
    static void Describe(Type<VoteDetailView>& type);

    /// Pauses the game, and starts with the first subject.
    void ShowVoteDetails(std::vector<int> voteIds);
    /// One subject, with a button that goes back.
    void ShowVoteDetail(int id);

    /// What the button does on the last subject.
    Ref<Command<>> FinishPreviewingVotesCommand;

private:
    void Initialize(const VoteSubjectContainer& subjects, const VoteImagesContainer& images,
                    Pause::PauseCauses& pause, const Network::IConnection& connection);
    void OnClose() override { StopPaging(); }

    void Continue();
    void ShowNextSubject();
    void UpdateVoteDetail(int id);
    void StopPaging();
    Routine TurnPage();
    Routine ContinueAfterWait();

    Ref<LocalizeThis> _titleText, _descriptionText, _buttonText;
    Ref<Image> _voteImage;
    Ref<OpacityGroup> _canvasGroup;
    float _transitionTime = 0;
    float _spectatorContinueTime = 10;

    const VoteSubjectContainer* _subjects = nullptr;
    const VoteImagesContainer* _images = nullptr;
    Pause::PauseCauses* _pause = nullptr;
    bool _isSpectator = false;

    /// Empty while a single subject is looked up.
    std::vector<int> _voteIds;
    std::size_t _nextIndex = 0;
    JobId _crossFade = 0;
    JobId _spectatorWait = 0;
};

} // namespace Vornhal::Votes::View
