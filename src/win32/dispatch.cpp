/*
 * Wraps one IDispatch reference and calls its members by name. Create resolves a ProgID and makes
 * the object, and Call and Put both go through Invoke. Invoke asks IdOf for the member's DISPID,
 * which is looked up once per name and then kept in ids_. Arguments are handed over last to first,
 * and a failing HRESULT or an automation exception is thrown as whatever ErrorOf builds from it.
 */
#include "win32/dispatch.h"

#include <objbase.h>

#include <utility>

#include "win32/com_error.h"
#include "win32/wide_text.h"

namespace tolvane {

DispatchObject DispatchObject::Create(const std::string& progId) {
  std::wstring wideProgId = Utf8ToWide(progId);
  CLSID classId;
  HRESULT code = CLSIDFromProgID(wideProgId.c_str(), &classId);
  if (FAILED(code)) throw ErrorOf(code, progId);
  IDispatch* object = nullptr;
  code = CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IDispatch,
                          reinterpret_cast<void**>(&object));
  if (FAILED(code)) throw ErrorOf(code, progId);
  return DispatchObject(object);
}

DispatchObject::~DispatchObject() {
  if (object_) object_->Release();
}

// The moved-from object is left with a null pointer, so its destructor releases nothing.
DispatchObject::DispatchObject(DispatchObject&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)), ids_(std::move(other.ids_)) {}

DispatchObject& DispatchObject::operator=(DispatchObject&& other) noexcept {
  // Swapping hands this object's old reference to `other`, whose destructor then releases it.
  std::swap(object_, other.object_);
  std::swap(ids_, other.ids_);
  return *this;
}

ComVariant DispatchObject::Call(const std::string& member, std::vector<ComVariant> arguments) {
  // With both flags the same call reaches either a method or a property read.
  return Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments);
}

void DispatchObject::Put(const std::string& member, ComVariant value) {
  std::vector<ComVariant> arguments;
  arguments.push_back(std::move(value));
  Invoke(member, DISPATCH_PROPERTYPUT, arguments);
}

DISPID DispatchObject::IdOf(const std::string& member) {
  auto known = ids_.find(member);
  if (known != ids_.end()) return known->second;
  std::wstring name = Utf8ToWide(member);
  LPOLESTR names[] = {name.data()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT code = object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(code)) throw ErrorOf(code, member);
  // Only successful lookups are kept; a name that failed is asked for again on the next call.
  ids_.emplace(member, id);
  return id;
}

ComVariant DispatchObject::Invoke(const std::string& member, WORD kind,
                                  std::vector<ComVariant>& arguments) {
  DISPID id = IdOf(member);
  // DISPPARAMS holds the arguments last to first. The copies are shallow: the values stay owned
  // by `arguments`, and ByRef ones point into their targets.
  std::vector<VARIANTARG> reversed;
  reversed.reserve(arguments.size());
  for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
    reversed.push_back(argument->Value());
  }
  // A property write names its single value as the DISPID_PROPERTYPUT named argument; other kinds
  // pass no named arguments and do ask for a result.
  DISPID putId = DISPID_PROPERTYPUT;
  bool put = kind == DISPATCH_PROPERTYPUT;
  DISPPARAMS parameters = {reversed.data(), put ? &putId : nullptr,
                           static_cast<UINT>(reversed.size()), put ? 1u : 0u};
  ComVariant result;
  EXCEPINFO exception = {};
  UINT badArgument = 0;
  HRESULT code = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                 put ? nullptr : result.Get(), &exception, &badArgument);
  // DISP_E_EXCEPTION means the callee filled `exception` with its own description, so that is
  // reported instead of the bare code.
  if (code == DISP_E_EXCEPTION) throw ErrorOf(exception, member);
  if (FAILED(code)) throw ErrorOf(code, member);
  return result;
}

}  // namespace tolvane
