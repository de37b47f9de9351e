#include "win32/com_error.h"

#include <cstdio>

#include "win32/com_variant.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

std::string Hex(HRESULT code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(code));
  return text;
}

std::string Detail(const std::string& what, HRESULT code) { return what + " (" + Hex(code) + ")"; }

// The texts a Japanese Windows gives for the codes met when a component is missing or broken;
// Wine's message table has none of them, and a bare code tells the user nothing.
std::string KnownComMessage(HRESULT code) {
  switch (static_cast<unsigned long>(code)) {
    case 0x800401F3UL: return "クラス文字列が無効です。";
    case 0x80040154UL: return "クラスが登録されていません。";
    case 0x80020006UL: return "名前が不明です。";
    case 0x80020009UL: return "例外が発生しました。";
    default: return {};
  }
}

}  // namespace

std::string SystemMessage(HRESULT code) {
  wchar_t* buffer = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text(buffer ? buffer : L"", length);
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
    text.pop_back();
  }
  if (!text.empty()) return WideToUtf8(text);
  std::string known = KnownComMessage(code);
  return known.empty() ? Hex(code) : known + " (" + Hex(code) + ")";
}

DispatchError ErrorOf(HRESULT code, const std::string& what) {
  return DispatchError(code, SystemMessage(code), {}, Detail(what, code));
}

DispatchError ErrorOf(EXCEPINFO& info, const std::string& what) {
  if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
  std::string description = BstrToUtf8(info.bstrDescription);
  std::string source = BstrToUtf8(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrHelpFile);
  // The object's own code when it gave one; a bare DISP_E_EXCEPTION says nothing more.
  HRESULT code = info.scode != 0 ? info.scode : DISP_E_EXCEPTION;
  info = EXCEPINFO{};
  if (description.empty()) description = SystemMessage(code);
  return DispatchError(DISP_E_EXCEPTION, std::move(description), std::move(source),
                       Detail(what, code));
}

}  // namespace tolvane
