// <windows.h> for this host, without the macros that would rename members of the ports
// (MessageBox, PostMessage, SendMessage, FindExecutable): the host calls the A or W function it
// means by its full name.
#pragma once

#include <windows.h>
#include <shellapi.h>

#undef MessageBox
#undef PostMessage
#undef SendMessage
#undef FindExecutable
