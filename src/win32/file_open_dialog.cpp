/*
 * Shows the system open-file dialog for a FileRequest, converting its UTF-8 title, filter and
 * initial name to UTF-16 and the chosen path back to UTF-8.
 */
#include "win32/file_open_dialog.h"

#include <commdlg.h>

#include <algorithm>

#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr DWORD kLongestPath = 32768;

}  // namespace

std::optional<std::string> ChooseOpenFile(HWND owner, const FileRequest& request) {
  // The filter's pairs and its end are marked by NULs.
  std::wstring filter = Utf8ToWide(request.filter);
  // A filter of "Text|*.txt" becomes Text, NUL, *.txt; the pushed NUL and the string's own
  // terminator end the list with two NULs.
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  filter.push_back(L'\0');
  std::wstring title = Utf8ToWide(request.title);
  std::wstring path = Utf8ToWide(request.initialName);
  // Padded with NULs to the buffer size, so the dialog can write a path of up to kLongestPath
  // characters back into it.
  path.resize(kLongestPath, L'\0');
  OPENFILENAMEW dlgMain = {};
  dlgMain.lStructSize = sizeof dlgMain;
  dlgMain.hwndOwner = owner;
  dlgMain.lpstrFilter = filter.c_str();
  dlgMain.nFilterIndex = 1;
  dlgMain.lpstrFile = path.data();
  dlgMain.nMaxFile = kLongestPath;
  dlgMain.lpstrTitle = title.c_str();
  dlgMain.Flags = OFN_HIDEREADONLY | (request.mustExist ? OFN_FILEMUSTEXIST : 0);
  if (!GetOpenFileNameW(&dlgMain)) return std::nullopt;
  return WideToUtf8(path.c_str());
}

}  // namespace tolvane
