// An automation object written for the tests: it records every late-bound call with its
// arguments as they arrive, fills every ByRef argument in, and fails on request.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "win32/com_variant.h"
#include "win32/windows_api.h"

namespace tolvane::testing {

struct RecordedCall {
  std::string member;
  // Each argument in call order: "\"text\"", "True", "I2 1", "I4 48", "missing"; a ByRef one
  // with "&" before its value on arrival, a ByRef Variant as "&Variant".
  std::vector<std::string> arguments;
  bool operator==(const RecordedCall&) const = default;
};

// Lives on the test's stack: Release never deletes it.
class FakeComponent : public IDispatch {
 public:
  // Written into ByRef arguments: Strings, Longs and Variants (an array of two Strings).
  static constexpr char kOutText[] = "線分";
  static constexpr LONG kOutLong = 42;
  static constexpr char kListing[] = "画層一覧";

  // What a member returns; True when not set.
  std::map<std::string, ComVariant> results;
  // What a member writes into its ByRef Strings; kOutText when not set.
  std::map<std::string, std::string> outTexts;
  // Members that raise an error ("raised by" and the member's name, source "FakeComponent").
  std::set<std::string> raising;
  // Members that GetIDsOfNames does not know.
  std::set<std::string> unknown;
  std::vector<RecordedCall> calls;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT*) override;

 private:
  std::vector<std::string> names_;
};

}  // namespace tolvane::testing
