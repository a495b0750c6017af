#pragma once

#include <gmock/gmock.h>

#include "playtest/Round.h"

namespace Vornhal::Playtest {

/// Whole applications for a test, which fails for each error that any of them logs.
class TestTable : public Table {
public:
    using Table::Table;
    ~TestTable();

    /// Through the lobby and clan selection, until the island's clock runs on every device.
    void StartGame();
};

} // namespace Vornhal::Playtest
