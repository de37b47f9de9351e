/*
 * Owns VARIANTs through ComVariant and converts them to and from UTF-8 text, integers, booleans
 * and text lists. Each reading conversion uses VariantChangeType into a fresh ComVariant, leaving
 * the held value as it was and throwing DispatchError on failure. Values held by reference to a
 * VARIANT are followed to their target before arrays are read, and array data is read in place
 * under ArrayAccess, which ends the access however reading ends, a throw included.
 */
#include "win32/com_variant.h"

#include <oleauto.h>

#include <utility>

#include "win32/com_error.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

// The system's declarations take the source of a copy or a conversion as non-const, though
// neither writes to it.
VARIANT* Source(const VARIANT& value) { return const_cast<VARIANT*>(&value); }

// `source` changed to `type`, or DispatchError.
ComVariant Converted(const VARIANT& source, VARTYPE type) {
  ComVariant result;
  // VARIANT_ALPHABOOL turns a boolean into the text "True" or "False" rather than a number.
  HRESULT code = VariantChangeType(result.Get(), Source(source), VARIANT_ALPHABOOL, type);
  if (FAILED(code)) throw ErrorOf(code, "conversion of a returned value");
  return result;
}

const VARIANT& Dereferenced(const VARIANT& value) {
  const VARIANT* at = &value;
  while (V_VT(at) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(at)) at = V_VARIANTREF(at);
  return *at;
}

// Array elements are read in place; this gives the data back however the reading ends.
class ArrayAccess {
 public:
  explicit ArrayAccess(SAFEARRAY* array) : array_(array) {
    HRESULT code = SafeArrayAccessData(array_, &data_);
    if (FAILED(code)) throw ErrorOf(code, "reading a returned array");
  }
  ~ArrayAccess() { SafeArrayUnaccessData(array_); }
  ArrayAccess(const ArrayAccess&) = delete;
  ArrayAccess& operator=(const ArrayAccess&) = delete;

  template <typename Element>
  const Element* Data() const { return static_cast<const Element*>(data_); }

 private:
  SAFEARRAY* array_;
  void* data_ = nullptr;
};

size_t ElementCount(const SAFEARRAY& array) {
  size_t count = 1;
  for (USHORT dimension = 0; dimension < array.cDims; ++dimension) {
    count *= array.rgsabound[dimension].cElements;
  }
  // Example: a 2 by 3 array gives 6; a dimension with no elements gives 0, and so does an array
  // without dimensions.
  return array.cDims == 0 ? 0 : count;
}

std::string ElementText(const VARIANT& element) {
  VARTYPE type = V_VT(&Dereferenced(element));
  // Empty and null elements become empty text instead of going through conversion.
  if (type == VT_EMPTY || type == VT_NULL) return {};
  return ComVariant(element).ToText();
}

}  // namespace

std::string BstrToUtf8(BSTR text) {
  if (!text) return {};
  // The length comes from SysStringLen, so embedded null characters are kept.
  return WideToUtf8(std::wstring_view(text, SysStringLen(text)));
}

BSTR Utf8ToBstr(std::string_view text) {
  std::wstring wide = Utf8ToWide(text);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

ComVariant::ComVariant() { VariantInit(&value_); }

ComVariant::ComVariant(const VARIANT& value) {
  VariantInit(&value_);
  HRESULT code = VariantCopy(&value_, Source(value));
  // VariantCopy makes a deep copy, so strings and arrays are owned separately by each ComVariant.
  if (FAILED(code)) throw ErrorOf(code, "copying a value");
}

ComVariant::~ComVariant() { VariantClear(&value_); }

ComVariant::ComVariant(const ComVariant& other) : ComVariant(other.value_) {}

ComVariant& ComVariant::operator=(const ComVariant& other) {
  // Copy-and-swap: the temporary takes the old value and clears it when it ends.
  if (this != &other) *this = ComVariant(other);
  return *this;
}

ComVariant::ComVariant(ComVariant&& other) noexcept : value_(other.value_) {
  // The source is left VT_EMPTY, so its destructor frees nothing that has moved.
  VariantInit(&other.value_);
}

ComVariant& ComVariant::operator=(ComVariant&& other) noexcept {
  // The old value goes to `other` and is cleared when `other` ends.
  std::swap(value_, other.value_);
  return *this;
}

ComVariant ComVariant::Text(std::string_view text) {
  ComVariant result;
  V_VT(&result.value_) = VT_BSTR;
  V_BSTR(&result.value_) = Utf8ToBstr(text);
  return result;
}

ComVariant ComVariant::Long(std::int32_t value) {
  ComVariant result;
  V_VT(&result.value_) = VT_I4;
  V_I4(&result.value_) = value;
  return result;
}

ComVariant ComVariant::Integer(std::int16_t value) {
  ComVariant result;
  V_VT(&result.value_) = VT_I2;
  V_I2(&result.value_) = value;
  return result;
}

ComVariant ComVariant::Boolean(bool value) {
  ComVariant result;
  V_VT(&result.value_) = VT_BOOL;
  V_BOOL(&result.value_) = value ? VARIANT_TRUE : VARIANT_FALSE;
  return result;
}

ComVariant ComVariant::Omitted() {
  ComVariant result;
  V_VT(&result.value_) = VT_ERROR;
  // A VT_ERROR holding DISP_E_PARAMNOTFOUND marks an optional argument as omitted.
  V_ERROR(&result.value_) = DISP_E_PARAMNOTFOUND;
  return result;
}

ComVariant ComVariant::RefTo(ComVariant& target) {
  ComVariant result;
  // Every scalar and pointer member of a VARIANT starts at the same address in its union.
  V_VT(&result.value_) = static_cast<VARTYPE>(VT_BYREF | V_VT(&target.value_));
  // The result does not own the target, which must outlive it; clearing a by-reference VARIANT
  // frees nothing it points to.
  V_BYREF(&result.value_) = &V_I8(&target.value_);
  return result;
}

ComVariant ComVariant::VariantRefTo(ComVariant& target) {
  ComVariant result;
  V_VT(&result.value_) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&result.value_) = &target.value_;
  return result;
}

std::string ComVariant::ToText() const {
  return BstrToUtf8(V_BSTR(Converted(value_, VT_BSTR).Get()));
}

// Read as a 64-bit integer; a value that does not fit or does not convert throws.
std::int64_t ComVariant::ToInteger() const { return V_I8(Converted(value_, VT_I8).Get()); }

bool ComVariant::ToBool() const {
  // Any value other than VARIANT_FALSE counts as true.
  return V_BOOL(Converted(value_, VT_BOOL).Get()) != VARIANT_FALSE;
}

std::vector<std::string> ComVariant::ToTextList() const {
  const VARIANT& value = Dereferenced(value_);
  VARTYPE type = V_VT(&value);
  if (type == VT_EMPTY || type == VT_NULL) return {};
  if (!(type & VT_ARRAY)) return {ToText()};
  // The array may be held directly or through a reference.
  SAFEARRAY* array = (type & VT_BYREF) ? *V_ARRAYREF(&value) : V_ARRAY(&value);
  if (!array) return {};
  VARTYPE elementType = type & VT_TYPEMASK;
  // Only arrays of VARIANTs or strings can be read as text; any other element type throws a type
  // mismatch.
  if (elementType != VT_VARIANT && elementType != VT_BSTR) {
    throw ErrorOf(DISP_E_TYPEMISMATCH, "reading a returned array");
  }
  std::vector<std::string> texts;
  size_t count = ElementCount(*array);
  texts.reserve(count);
  ArrayAccess access(array);
  for (size_t index = 0; index < count; ++index) {
    // String elements are converted directly; VARIANT elements go through ElementText, so empty or
    // null ones give empty strings.
    texts.push_back(elementType == VT_BSTR ? BstrToUtf8(access.Data<BSTR>()[index])
                                           : ElementText(access.Data<VARIANT>()[index]));
  }
  return texts;
}

}  // namespace tolvane
