/*
 * Reads and writes the arguments of a late-bound call. DISPPARAMS holds them in reverse order, so
 * Position turns a call-order index into an array slot. Target then follows any chain of
 * references to Variants to the value itself. Reading converts a dereferenced copy to the wanted
 * type and raises ArgumentError with the slot number when the argument is absent or will not
 * convert. Store writes back through a typed reference or into a referenced Variant, and leaves
 * by-value arguments alone.
 */
#include "standin/component_arguments.h"

#include <oleauto.h>

namespace tolvane::standin {
namespace {

// `value` as `type`, or nothing.
bool Convert(VARIANT& out, const VARIANT& value, VARTYPE type) {
  // VariantCopyInd takes the value a by-reference Variant points to, so the conversion works on a
  // plain value.
  ComVariant plain;
  return SUCCEEDED(VariantCopyInd(plain.Get(), const_cast<VARIANT*>(&value))) &&
         SUCCEEDED(VariantChangeType(&out, plain.Get(), 0, type));
}

}  // namespace

VARIANT& CallArguments::Target(UINT index) const {
  VARIANT* at = &parameters_.rgvarg[Position(index)];
  while (V_VT(at) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(at)) at = V_VARIANTREF(at);
  return *at;
}

bool CallArguments::Given(UINT index) const {
  if (index >= parameters_.cArgs) return false;
  const VARIANT& value = Target(index);
  // An optional argument left out arrives as VT_ERROR carrying DISP_E_PARAMNOTFOUND.
  return !(V_VT(&value) == VT_ERROR && V_ERROR(&value) == DISP_E_PARAMNOTFOUND);
}

ComVariant CallArguments::Converted(UINT index, VARTYPE type) const {
  if (!Given(index)) {
    // An index beyond the count has no slot to name, so position 0 is reported.
    throw ArgumentError{DISP_E_PARAMNOTFOUND, index < parameters_.cArgs ? Position(index) : 0};
  }
  ComVariant result;
  if (!Convert(*result.Get(), Target(index), type)) {
    throw ArgumentError{DISP_E_TYPEMISMATCH, Position(index)};
  }
  return result;
}

std::string CallArguments::Text(UINT index) const {
  return BstrToUtf8(V_BSTR(Converted(index, VT_BSTR).Get()));
}

std::int32_t CallArguments::Long(UINT index) const { return V_I4(Converted(index, VT_I4).Get()); }

std::int16_t CallArguments::Integer(UINT index) const {
  return V_I2(Converted(index, VT_I2).Get());
}

void CallArguments::Store(UINT index, const ComVariant& value) {
  if (index >= parameters_.cArgs) return;
  VARIANT& passed = parameters_.rgvarg[Position(index)];
  VARIANT& target = Target(index);
  VARTYPE type = V_VT(&target);
  if (!(type & VT_BYREF)) {
    // Only a reference to a Variant leads to a variable; anything else was passed by value.
    if (&target == &passed) return;
    VariantClear(&target);
    VariantCopy(&target, const_cast<VARIANT*>(&value.Value()));
    return;
  }
  // The value is converted to the referenced type; e.g. a Long written into a ByRef String becomes
  // its decimal text.
  type &= ~VT_BYREF;
  ComVariant converted;
  if (!Convert(*converted.Get(), value.Value(), type)) {
    throw ArgumentError{DISP_E_TYPEMISMATCH, Position(index)};
  }
  VARIANT& from = *converted.Get();
  switch (type) {
    case VT_BSTR:
      SysFreeString(*V_BSTRREF(&target));
      *V_BSTRREF(&target) = SysAllocStringLen(V_BSTR(&from), SysStringLen(V_BSTR(&from)));
      break;
    case VT_I2: *V_I2REF(&target) = V_I2(&from); break;
    case VT_I4: *V_I4REF(&target) = V_I4(&from); break;
    case VT_I8: *V_I8REF(&target) = V_I8(&from); break;
    case VT_R8: *V_R8REF(&target) = V_R8(&from); break;
    case VT_BOOL: *V_BOOLREF(&target) = V_BOOL(&from); break;
    // Any other referenced type is refused as a mismatch.
    default: throw ArgumentError{DISP_E_TYPEMISMATCH, Position(index)};
  }
}

}  // namespace tolvane::standin
