/*
 * Implements the component instance as a reference-counted IDispatch with no type information.
 * Callers first turn a member name into an id through GetIDsOfNames; Invoke then looks the id up
 * in the member table and calls its get or put function against the instance's body. Argument and
 * component failures thrown by those functions become COM error codes or a filled exception
 * record. Each instance holds a module lock from construction to destruction, so the library stays
 * loaded while any object lives.
 */
#include "standin/component_object.h"

#include <new>

#include "standin/component_members.h"
#include "standin/component_module.h"
#include "win32/com_variant.h"

namespace tolvane::standin {
namespace {

// The failure as the caller's error: its texts in the exception record.
HRESULT Raised(const ComponentError& error, EXCEPINFO* exception) {
  // Without a record to fill, the caller gets only a generic failure and the error texts are
  // dropped.
  if (!exception) return E_FAIL;
  *exception = EXCEPINFO{};
  exception->bstrSource = Utf8ToBstr(error.Source());
  exception->bstrDescription = Utf8ToBstr(error.Description());
  exception->scode = E_FAIL;
  // DISP_E_EXCEPTION tells the caller to read the record just filled.
  return DISP_E_EXCEPTION;
}

}  // namespace

ComponentObject::ComponentObject() { LockComponentModule(); }
ComponentObject::~ComponentObject() { UnlockComponentModule(); }

HRESULT ComponentObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = iid == IID_IUnknown || iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
  if (!*object) return E_NOINTERFACE;
  // The reference handed out here is the caller's to release.
  AddRef();
  return S_OK;
}

// Counting starts at one, the creator's reference.
ULONG ComponentObject::AddRef() { return ++references_; }

ULONG ComponentObject::Release() {
  ULONG left = --references_;
  // The last release destroys the object, whose destructor also drops its module lock.
  if (left == 0) delete this;
  return left;
}

HRESULT ComponentObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT ComponentObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  // Zero type infos were reported, so every index is out of range.
  return DISP_E_BADINDEX;
}

HRESULT ComponentObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                       DISPID* ids) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (count == 0) return S_OK;
  // Members have no named arguments: every name after the first is unknown.
  for (UINT index = 1; index < count; ++index) ids[index] = DISPID_UNKNOWN;
  ids[0] = MemberId(names[0]);
  // Example: names {"Foo", "x"} with Foo known give ids {Foo's id, DISPID_UNKNOWN} and
  // DISP_E_UNKNOWNNAME, so the caller sees that the argument name was not found.
  return ids[0] == DISPID_UNKNOWN || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT ComponentObject::Invoke(DISPID id, REFIID iid, LCID, WORD kind, DISPPARAMS* parameters,
                                VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  const Member* member = MemberOf(id);
  if (!member) return DISP_E_MEMBERNOTFOUND;
  // Either put flag selects the write function, so a kind that combines get and put is treated as
  // a write.
  bool put = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  MemberCall call = put ? member->put : member->get;
  if (!call) return DISP_E_MEMBERNOTFOUND;
  // The one named argument there is: the value of a property write.
  if (parameters->cNamedArgs != (put ? 1u : 0u)) {
    return put ? DISP_E_PARAMNOTFOUND : DISP_E_NONAMEDARGS;
  }
  // The write's value must come as the DISPID_PROPERTYPUT named argument.
  if (put && parameters->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) return DISP_E_NONAMEDARGS;
  // A write accepts at most its one value; calls and reads accept at most the member's maximum.
  if (parameters->cArgs > (put ? 1u : member->maxArguments)) return DISP_E_BADPARAMCOUNT;
  try {
    CallArguments arguments(*parameters);
    ComVariant value = call(body_, arguments);
    if (result && !put) {
      // Handed over without a copy: the caller frees it.
      *result = *value.Get();
      VariantInit(value.Get());
    }
    return S_OK;
  } catch (const ArgumentError& error) {
    // The position goes back to the caller as the index of the offending argument.
    if (argumentError) *argumentError = error.position;
    return error.code;
  } catch (const ComponentError& error) {
    return Raised(error, exception);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace tolvane::standin
