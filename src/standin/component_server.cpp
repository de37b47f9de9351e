// The library's entry points: the class object COM asks for, and self-registration for regsvr32.
#include "win32/windows_api.h"
#include <objbase.h>
#include <olectl.h>

#include <new>
#include <string>

#include "standin/component_module.h"
#include "standin/component_object.h"
#include "standin/component_registration.h"

namespace tolvane::standin {
namespace {

// Set when the process loads the library; DllRegisterServer needs it to get the library's own path
// rather than the executable's.
HMODULE library = nullptr;

// One for the whole library; it lives as long as the library does.
class ComponentFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = iid == IID_IUnknown || iid == IID_IClassFactory ? static_cast<IClassFactory*>(this)
                                                              : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  // The factory is a static object that is never deleted, so references are not counted and the
  // returned numbers carry no meaning.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // nothrow turns a failed allocation into E_OUTOFMEMORY instead of an exception crossing the
    // COM boundary.
    auto* created = new (std::nothrow) ComponentObject;
    if (!created) return E_OUTOFMEMORY;
    HRESULT code = created->QueryInterface(iid, object);
    // Drops the construction reference. On success the object lives on the one reference
    // QueryInterface added; on failure this deletes it.
    created->Release();
    return code;
  }

  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    // Locks share the object count, so DllCanUnloadNow keeps the library loaded while a caller
    // holds one.
    lock ? LockComponentModule() : UnlockComponentModule();
    return S_OK;
  }
};

ComponentFactory factory;

}  // namespace
}  // namespace tolvane::standin

using namespace tolvane::standin;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    library = instance;
    // No per-thread attach or detach notifications are needed.
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (classId != kComponentClassId) return CLASS_E_CLASSNOTAVAILABLE;
  // An interface the factory lacks fails here with E_NOINTERFACE and a null pointer.
  return factory.QueryInterface(iid, object);
}

STDAPI DllCanUnloadNow() { return ComponentModuleInUse() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() {
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(library, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut short, so nothing is registered with a truncated
  // path.
  if (length == 0 || length == MAX_PATH) return SELFREG_E_CLASS;
  return RegisterComponent(path);
}

STDAPI DllUnregisterServer() { return UnregisterComponent(); }
