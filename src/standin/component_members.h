// The component's members by name: what each reads from its arguments, what it asks of the body
// and what it gives back.
#pragma once

#include "win32/windows_api.h"
#include <oaidl.h>

#include "standin/component_arguments.h"
#include "standin/component_body.h"

namespace tolvane::standin {

using MemberCall = ComVariant (*)(ComponentBody& body, CallArguments& arguments);

struct Member {
  const wchar_t* name;
  UINT maxArguments;
  // A method call or a property read.
  MemberCall get;
  // A property write; none for the rest.
  MemberCall put = nullptr;
};

// The member's DISPID, found without regard to case as VB and VBScript callers expect;
// DISPID_UNKNOWN for a name the component does not have.
DISPID MemberId(const wchar_t* name);
// Null for an id MemberId never gave.
const Member* MemberOf(DISPID id);

}  // namespace tolvane::standin
