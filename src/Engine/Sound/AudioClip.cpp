/*
 * Resolves a sound's name in a data node to a file under audio/ and measures it through
 * libsndfile, so that a clip carries just a path and a length.
 */
#include "Engine/Sound/AudioClip.h"

#include <sndfile.hh>

#include "Engine/Data/Assets.h"

namespace Vornhal {

AudioClip AudioClip::FromData(const DataNode& node, const ReadContext& context) {
    AudioClip clip;
    if (node.IsNull()) return clip;
    // Both endings are tried and the later match wins, so ui/click.ogg is taken even when
    // ui/click.wav exists.
    for (const char* extension : {".wav", ".ogg"}) {
        if (const auto file = context.Files.Find("audio/" + node.Text() + extension))
            clip._file = *file;
    }
    if (!clip) node.Fail(fmt::format("there is no sound '{}'", node.Text()));

    const SndfileHandle sound(clip._file.string());
    if (sound.error())
        node.Fail(fmt::format("cannot read '{}': {}", node.Text(), sound.strError()));
    clip._length = static_cast<float>(sound.frames()) / sound.samplerate();
    return clip;
}

} // namespace Vornhal
