// The arguments of one late-bound call as the component reads them: in call order, optional ones
// possibly left out, ByRef ones written back however the caller passed them — a reference of the
// argument's own type (C++ and VB callers) or a reference to a Variant (VBScript variables).
#pragma once

#include "win32/windows_api.h"
#include <oaidl.h>

#include <cstdint>
#include <string>

#include "win32/com_variant.h"

namespace tolvane::standin {

// A call the component cannot take as given; `position` counts in DISPPARAMS order, as the
// caller's argument-error index does.
struct ArgumentError {
  HRESULT code;
  UINT position;
};

class CallArguments {
 public:
  explicit CallArguments(DISPPARAMS& parameters) : parameters_(parameters) {}

  // Present and not left out (an optional argument may be either).
  bool Given(UINT index) const;

  // Required arguments converted as the language converts them; ArgumentError when missing or
  // not convertible.
  std::string Text(UINT index) const;
  std::int32_t Long(UINT index) const;
  std::int16_t Integer(UINT index) const;

  // Writes a ByRef argument. An argument passed by value (a literal, say) keeps its value, as a
  // ByRef parameter given a temporary does.
  void Store(UINT index, const ComVariant& value);

 private:
  UINT Position(UINT index) const { return parameters_.cArgs - 1 - index; }
  // The argument with any reference to a Variant followed.
  VARIANT& Target(UINT index) const;
  ComVariant Converted(UINT index, VARTYPE type) const;

  DISPPARAMS& parameters_;
};

}  // namespace tolvane::standin
