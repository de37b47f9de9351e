// Identifiers of the resources compiled into the executables, shared by the resource script and
// the code that loads them.
#pragma once

#define IDI_TRAY_NOT_LINKED 101
#define IDI_TRAY_LINKED 102
