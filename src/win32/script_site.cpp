/*
 * Implements the engine-facing COM site. Its reference count deletes the object when it reaches
 * zero, QueryInterface answers only IUnknown and IActiveScriptSite, and the error callback keeps
 * the last error's description until TakeError collects it.
 */
#include "win32/script_site.h"

#include <utility>

#include "win32/com_error.h"

namespace tolvane {

// Leaves an empty string behind, so each error is returned once only.
std::string ScriptSite::TakeError() { return std::exchange(lastError_, {}); }

HRESULT ScriptSite::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IActiveScriptSite)) {
    *object = static_cast<IActiveScriptSite*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG ScriptSite::AddRef() { return ++references_; }

ULONG ScriptSite::Release() {
  ULONG left = --references_;
  // Deleted when the last reference goes; `left` is returned from the local, since the members are
  // gone by then.
  if (left == 0) delete this;
  return left;
}

// The engine then uses the user's locale, which gives results the number format the user reads.
HRESULT ScriptSite::GetLCID(LCID*) { return E_NOTIMPL; }

HRESULT ScriptSite::GetItemInfo(LPCOLESTR, DWORD, IUnknown** item, ITypeInfo** type) {
  if (item) *item = nullptr;
  if (type) *type = nullptr;
  // Every name is reported as unknown, because the site adds no named items.
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT ScriptSite::GetDocVersionString(BSTR*) { return E_NOTIMPL; }

HRESULT ScriptSite::OnScriptTerminate(const VARIANT*, const EXCEPINFO*) { return S_OK; }

HRESULT ScriptSite::OnStateChange(SCRIPTSTATE) { return S_OK; }

HRESULT ScriptSite::OnScriptError(IActiveScriptError* error) {
  EXCEPINFO info = {};
  if (error && SUCCEEDED(error->GetExceptionInfo(&info))) {
    // Only the latest error is kept; a later report replaces it if TakeError has not collected it
    // yet.
    lastError_ = ErrorOf(info, "VBScript").Description();
  }
  return S_OK;
}

HRESULT ScriptSite::OnEnterScript() { return S_OK; }

HRESULT ScriptSite::OnLeaveScript() { return S_OK; }

}  // namespace tolvane
