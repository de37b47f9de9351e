/*
 * One atomic count of live objects and caller locks; the library reports itself unloadable only
 * while it is zero.
 */
#include "standin/component_module.h"

#include <atomic>

namespace tolvane::standin {
namespace {

std::atomic<long> locks{0};

}  // namespace

void LockComponentModule() { ++locks; }
void UnlockComponentModule() { --locks; }
bool ComponentModuleInUse() { return locks > 0; }

}  // namespace tolvane::standin
