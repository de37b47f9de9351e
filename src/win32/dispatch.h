// Late binding to an automation object: members called by name, as the component's callers
// written against IDispatch do. Every failure throws DispatchError.
#pragma once

#include "win32/windows_api.h"
#include <oaidl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "win32/com_variant.h"

namespace tolvane {

class DispatchObject {
 public:
  // CLSIDFromProgID and CoCreateInstance on this thread's apartment.
  static DispatchObject Create(const std::string& progId);
  // Takes over one reference to `object`.
  explicit DispatchObject(IDispatch* object) : object_(object) {}

  ~DispatchObject();
  DispatchObject(DispatchObject&& other) noexcept;
  DispatchObject& operator=(DispatchObject&& other) noexcept;
  DispatchObject(const DispatchObject&) = delete;
  DispatchObject& operator=(const DispatchObject&) = delete;

  // A method or a property read; arguments in call order.
  ComVariant Call(const std::string& member, std::vector<ComVariant> arguments = {});
  // A property write.
  void Put(const std::string& member, ComVariant value);

 private:
  DISPID IdOf(const std::string& member);
  ComVariant Invoke(const std::string& member, WORD kind, std::vector<ComVariant>& arguments);

  IDispatch* object_;
  std::unordered_map<std::string, DISPID> ids_;
};

}  // namespace tolvane
