// The library's lifetime: it may be unloaded once no object and no lock of a caller needs it.
#pragma once

namespace tolvane::standin {

void LockComponentModule();
void UnlockComponentModule();
bool ComponentModuleInUse();

}  // namespace tolvane::standin
