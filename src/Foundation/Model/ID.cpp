/*
 * Counts ids per runtime: shared ones up from 1, client ones down from one below the largest int.
 */
#include "Foundation/Model/ID.h"

#include <limits>

#include "Engine/Core/Runtime.h"

namespace Vornhal::ID {
namespace {

struct Counters {
    int Shared = 0;
    int Client = 0;
};

} // namespace

int Next() {
    return ++Use<Counters>().Shared;
}

int NextClient() {
    return std::numeric_limits<int>::max() - ++Use<Counters>().Client;
}

} // namespace Vornhal::ID
