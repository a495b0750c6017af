#pragma once

#include "Foundation/Blur/BlurHolder.h"

namespace Vornhal {

/// A backdrop: makes the `RawImage` beside it show the blurred still of the world.
class BlurView final : public Component {
public:
    static void Describe(Type<BlurView>& type);

private:
    void Init(BlurHolder& holder);
    void OnEnable() override;

    bool _blurImageWhenEnabled = false;
    BlurHolder* _holder = nullptr;
};

} // namespace Vornhal
