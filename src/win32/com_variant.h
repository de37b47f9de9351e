// An owned VARIANT for late-bound calls, with the conversions the adapters need.
#pragma once

#include "win32/windows_api.h"
#include <oaidl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// BSTRs carry their length, so embedded NUL characters survive both ways.
std::string BstrToUtf8(BSTR text);
BSTR Utf8ToBstr(std::string_view text);

class ComVariant {
 public:
  ComVariant();  // Empty
  explicit ComVariant(const VARIANT& value);
  ~ComVariant();
  ComVariant(const ComVariant& other);
  ComVariant& operator=(const ComVariant& other);
  ComVariant(ComVariant&& other) noexcept;
  ComVariant& operator=(ComVariant&& other) noexcept;

  static ComVariant Text(std::string_view text);
  static ComVariant Long(std::int32_t value);
  static ComVariant Integer(std::int16_t value);
  static ComVariant Boolean(bool value);
  // An optional argument left out.
  static ComVariant Omitted();
  // A ByRef argument of the target's own type (a String, a Long ...): the callee writes into
  // `target`, which must outlive the call.
  static ComVariant RefTo(ComVariant& target);
  // A ByRef Variant argument: the callee may put any value into `target`.
  static ComVariant VariantRefTo(ComVariant& target);

  VARIANT* Get() { return &value_; }
  const VARIANT& Value() const { return value_; }

  // Conversions as the system performs them (Booleans as "True"/"False"); a value that does not
  // convert throws DispatchError.
  std::string ToText() const;
  std::int64_t ToInteger() const;
  bool ToBool() const;
  // The elements of an array of Variants or Strings, in storage order; Empty or Null is no
  // element, any other single value is one.
  std::vector<std::string> ToTextList() const;

 private:
  VARIANT value_;
};

}  // namespace tolvane
