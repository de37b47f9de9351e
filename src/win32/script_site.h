// The host side of the VBScript engine: no named items, and the errors the engine reports kept
// for the caller that ran the failing text.
#pragma once

#include "win32/windows_api.h"
#include <activscp.h>

#include <atomic>
#include <string>

namespace tolvane {

// Made with new and held through references (ComRef): the engine keeps one while it uses the site.
class ScriptSite final : public IActiveScriptSite {
 public:
  // The description of the last error reported since the previous call; empty when none was.
  std::string TakeError();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetLCID(LCID* locale) override;
  HRESULT STDMETHODCALLTYPE GetItemInfo(LPCOLESTR name, DWORD mask, IUnknown** item,
                                        ITypeInfo** type) override;
  HRESULT STDMETHODCALLTYPE GetDocVersionString(BSTR* version) override;
  HRESULT STDMETHODCALLTYPE OnScriptTerminate(const VARIANT* result,
                                              const EXCEPINFO* exception) override;
  HRESULT STDMETHODCALLTYPE OnStateChange(SCRIPTSTATE state) override;
  HRESULT STDMETHODCALLTYPE OnScriptError(IActiveScriptError* error) override;
  HRESULT STDMETHODCALLTYPE OnEnterScript() override;
  HRESULT STDMETHODCALLTYPE OnLeaveScript() override;

 private:
  std::atomic<ULONG> references_ = 1;
  std::string lastError_;
};

}  // namespace tolvane
