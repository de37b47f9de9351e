// Failures of COM calls as the core sees them: a ComponentError that also keeps the HRESULT.
#pragma once

#include "win32/windows_api.h"
#include <oaidl.h>

#include <string>

#include "platform/remote_body.h"

namespace tolvane {

class DispatchError : public ComponentError {
 public:
  DispatchError(HRESULT code, std::string description, std::string source, std::string detail)
      : ComponentError(std::move(description), std::move(source), std::move(detail)),
        code_(code) {}
  // DISP_E_EXCEPTION when the object itself raised the error.
  HRESULT Code() const { return code_; }

 private:
  HRESULT code_;
};

// The system's text for a code, or the code in hexadecimal when the system has none: never empty.
std::string SystemMessage(HRESULT code);

// A failure of `what` (a member or ProgID) described by the system's text for `code`.
DispatchError ErrorOf(HRESULT code, const std::string& what);

// A failure the object raised: its own description and source, the system's text if it gave none.
// Frees the texts held by `info`.
DispatchError ErrorOf(EXCEPINFO& info, const std::string& what);

}  // namespace tolvane
