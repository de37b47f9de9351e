// One instance of the component as callers create it: an IDispatch over the member table, with
// no type information, called by name.
#pragma once

#include "win32/windows_api.h"
#include <oaidl.h>

#include <atomic>

#include "standin/component_body.h"

namespace tolvane::standin {

class ComponentObject final : public IDispatch {
 public:
  ComponentObject();
  ~ComponentObject();
  ComponentObject(const ComponentObject&) = delete;
  ComponentObject& operator=(const ComponentObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID, WORD kind, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override;

 private:
  std::atomic<ULONG> references_ = 1;
  ComponentBody body_;
};

}  // namespace tolvane::standin
