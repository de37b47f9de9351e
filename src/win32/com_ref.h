// One owned reference to a COM interface, released when the holder goes.
#pragma once

#include <utility>

namespace tolvane {

template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  // Takes over one reference.
  explicit ComRef(Interface* object) : object_(object) {}
  ~ComRef() {
    if (object_) object_->Release();
  }
  ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;

  Interface* Get() const { return object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // For functions that hand out a new reference through an out-parameter; drops the old one.
  Interface** Put() {
    *this = ComRef();
    return &object_;
  }

 private:
  Interface* object_ = nullptr;
};

}  // namespace tolvane
