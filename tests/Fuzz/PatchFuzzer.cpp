#include <cstdlib>

#include "Network/Replication/Base64.h"
#include "Support/Network/SampleEntity.h"

using namespace Vornhal;
using namespace Vornhal::Network;

namespace {

/// Applies one patch after another, each behind its mask, to an entity that can refer to two more.
void ApplyPatches(ByteSpan bytes) {
    SampleEntity entity(3);
    const std::array others{std::make_shared<SampleEntity>(1), std::make_shared<SampleEntity>(2)};
    PatchConverter reader(bytes,
                          [&](int id) { return id == 1 || id == 2 ? others[id - 1] : nullptr; });
    try {
        for (;;) entity.ApplyPatch(reader.ReadInt(), reader);
    } catch (const std::out_of_range&) {
        // The only way in which a patch may fail, and the way in which every input ends.
    }
    if (EnumName(entity.Clan.Value()).empty()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan bytes(data, size);
    ApplyPatches(bytes);
    if (Base64::Decode(Base64::Encode(bytes)) != Bytes(data, data + size)) std::abort();
    try {
        Base64::Decode({reinterpret_cast<const char*>(data), size});
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
