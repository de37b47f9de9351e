/*
 * Gives tests a COM component that records each call. GetIDsOfNames accepts one name at a time and
 * gives each lookup a fresh id (its position plus one), so a name looked up twice gets two ids;
 * names listed in `unknown` are refused. Invoke resolves the id back to the name and records it,
 * with "=" for a property put, along with each argument described as text in written order. It
 * fills every ByRef argument with its out value, then raises for members in `raising`, or else
 * answers with the member's entry in `results` or True.
 */
#include "tests/win32/fake_component.h"

#include <oleauto.h>

#include "win32/wide_text.h"

namespace tolvane::testing {
namespace {

// Built by appending: GCC 12 warns falsely about "\"" + text.
std::string Quoted(BSTR text, const char* before = "") {
  std::string quoted = before;
  quoted += '"';
  quoted += BstrToUtf8(text);
  quoted += '"';
  return quoted;
}

// A BSTR is shown quoted, a Long as "I4 5", a ByRef BSTR as &"text", and any other type by its
// VARTYPE number.
std::string Describe(const VARIANT& argument) {
  switch (V_VT(&argument)) {
    case VT_BSTR:
      return Quoted(V_BSTR(&argument));
    case VT_BOOL:
      return V_BOOL(&argument) == VARIANT_TRUE ? "True" : "False";
    case VT_I2:
      return "I2 " + std::to_string(V_I2(&argument));
    case VT_I4:
      return "I4 " + std::to_string(V_I4(&argument));
    case VT_ERROR:
      // An omitted optional argument arrives as VT_ERROR with DISP_E_PARAMNOTFOUND, shown as
      // "missing".
      return V_ERROR(&argument) == DISP_E_PARAMNOTFOUND ? "missing" : "error";
    case VT_BYREF | VT_BSTR:
      return Quoted(*V_BSTRREF(&argument), "&");
    case VT_BYREF | VT_I4:
      return "&I4 " + std::to_string(*V_I4REF(&argument));
    case VT_BYREF | VT_VARIANT:
      return "&Variant";
    default:
      return "type " + std::to_string(V_VT(&argument));
  }
}

SAFEARRAY* ListingArray() {
  // A zero-based array of two Variants: kListing, then "0".
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 2);
  const char* lines[] = {FakeComponent::kListing, "0"};
  for (LONG index = 0; index < 2; ++index) {
    ComVariant line = ComVariant::Text(lines[index]);
    SafeArrayPutElement(array, &index, line.Get());
  }
  return array;
}

void FillIn(VARIANT& argument, const std::string& text) {
  switch (V_VT(&argument)) {
    case VT_BYREF | VT_BSTR:
      // The caller's old string is freed before it is replaced, so the new BSTR belongs to the
      // caller.
      SysFreeString(*V_BSTRREF(&argument));
      *V_BSTRREF(&argument) = Utf8ToBstr(text);
      break;
    case VT_BYREF | VT_I4:
      *V_I4REF(&argument) = FakeComponent::kOutLong;
      break;
    case VT_BYREF | VT_VARIANT:
      VariantClear(V_VARIANTREF(&argument));
      V_VT(V_VARIANTREF(&argument)) = VT_ARRAY | VT_VARIANT;
      V_ARRAY(V_VARIANTREF(&argument)) = ListingArray();
      break;
    default:
      break;
  }
}

}  // namespace

HRESULT FakeComponent::QueryInterface(REFIID iid, void** object) {
  if (iid == IID_IUnknown || iid == IID_IDispatch) {
    *object = static_cast<IDispatch*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT FakeComponent::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

HRESULT FakeComponent::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT FakeComponent::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (count != 1) return E_INVALIDARG;
  std::string name = WideToUtf8(names[0]);
  if (unknown.count(name)) return DISP_E_UNKNOWNNAME;
  names_.push_back(name);
  ids[0] = static_cast<DISPID>(names_.size());
  return S_OK;
}

HRESULT FakeComponent::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                              VARIANT* result, EXCEPINFO* exception, UINT*) {
  const std::string& member = names_.at(static_cast<size_t>(id) - 1);
  RecordedCall call{member, {}};
  if (kind == DISPATCH_PROPERTYPUT) call.member += "=";
  std::string outText = outTexts.count(member) ? outTexts.at(member) : kOutText;
  // rgvarg holds the arguments last first, so counting down records them in written order.
  for (UINT index = parameters->cArgs; index-- > 0;) {
    call.arguments.push_back(Describe(parameters->rgvarg[index]));
    FillIn(parameters->rgvarg[index], outText);
  }
  calls.push_back(call);
  // The call is recorded before raising, so a raising member still appears in `calls`.
  if (raising.count(member)) {
    exception->bstrDescription = Utf8ToBstr("raised by " + member);
    exception->bstrSource = Utf8ToBstr("FakeComponent");
    exception->scode = E_FAIL;
    return DISP_E_EXCEPTION;
  }
  if (result) {
    ComVariant answer = results.count(member) ? results.at(member) : ComVariant::Boolean(true);
    VariantCopy(result, answer.Get());
  }
  return S_OK;
}

}  // namespace tolvane::testing
