/*
 * Plays whole applications until every device's island clock has passed 0, and on destruction
 * expects each device's log to hold no errors that are still untaken.
 */
#include "Support/App/TestTable.h"

#include "Network/GameTime/IslandTimeCounter.h"

namespace Vornhal::Playtest {

TestTable::~TestTable() {
    for (Device& device : Devices())
        EXPECT_THAT(device.TakeLog(LogLevel::Error), testing::IsEmpty());
}

void TestTable::StartGame() {
    Round(*this, GetOptions().Seed).PlayUntil([this] {
        return std::ranges::all_of(Devices(), [](Device& device) {
            return device.Find<Network::IslandTimeCounter>()->YearsProgress() > 0;
        });
    });
}

} // namespace Vornhal::Playtest
