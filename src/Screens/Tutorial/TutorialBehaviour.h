#pragma once

#include <map>

#include "Engine/Data/Assets.h"
#include "Engine/Data/Type.h"
#include "Engine/Images/Sprite.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::Tutorial {

/// One slide.
struct TutorialScreenData {
    static void Describe(Type<TutorialScreenData>& type);

    const Sprite& GetLocalizedImage(const std::string& languageCode) const;

    /// The key of its text. Its title is under the same key with ".title".
    std::string TranslationTag;
    Sprite DefaultImage;
    std::map<std::string, Sprite> LocalizedImages;
};

struct TutorialSlidesData {
    static void Describe(Type<TutorialSlidesData>& type);

    std::vector<TutorialScreenData> Screens;
};

/// A slide show that explains the game.
class TutorialBehaviour : public UI::UiView {
public:
    struct SlideChangeData {
        const TutorialScreenData& Data;
        int Index;
        int Count;
    };

    static void Describe(Type<TutorialBehaviour>& type);

    void SetCurrentSlide(int index);
    /// Quits from the last slide.
    void Next();
    void Previous() { SetCurrentSlide(_currentSlide - 1); }

    Event<const SlideChangeData&> SlideChanged;

protected:
    void Start() override { SetCurrentSlide(0); }
    virtual void OnQuit() = 0;

private:
    int SlideCount() const { return std::ssize(_slidesData->Screens); }

    Asset<TutorialSlidesData> _slidesData;
    int _currentSlide = 0;
};

} // namespace Vornhal::Tutorial
