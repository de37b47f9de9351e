/*
 * Walks a window's visible child controls and measures each text in the control's own font against
 * the room the control gives it, collecting one line for each text that would be cut. ClippedTexts
 * enumerates the children and hands each to Checker::CheckControl, which picks a measuring rule by
 * window class. Every rule ends in Check, which compares the text's extent with a width and height
 * and appends to the caller's vector. Margins are 96-DPI pixels scaled to the DPI passed in;
 * ClippedText runs the single comparison at the default DPI.
 */
#include "tests/win32/clipped_texts.h"

#include <commctrl.h>

#include <algorithm>

#include "tests/win32/window_class.h"
#include "win32/wide_text.h"
#include "win32/window_dpi.h"

namespace tolvane::test {
namespace {

// The room controls leave around their texts, in pixels at 96 DPI: a push button's raised edge
// and focus frame, the box of a check box and the gap after it, the indent of a frame's caption,
// the padding of a tab, of a list's header item and of a list's cell.
constexpr int kButtonMargin = 3;
constexpr int kCheckBoxWidth = 17;
constexpr int kFrameCaptionIndent = 8;
constexpr int kTabPadding = 3;
constexpr int kListPadding = 2;

// Allocates length + 1 for the terminator, then trims to the count GetWindowTextW copied, clamped
// to 0 if it fails.
std::wstring TextOf(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(std::max(0, GetWindowTextW(window, text.data(), length + 1))));
  return text;
}

// A control whose WM_GETFONT answers null is measured in the system font.
HFONT FontOf(HWND control) {
  auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// Selects the font into the control's DC only for the measurement and restores the old one before
// release. An empty text has an extent height of 0, so the font's line height is used instead; an
// empty edit box therefore still needs one line.
SIZE Extent(HWND control, HFONT font, const std::wstring& text) {
  HDC context = GetDC(control);
  HGDIOBJ old = SelectObject(context, font);
  SIZE size = {};
  GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
  if (text.empty()) {
    TEXTMETRICW metrics = {};
    GetTextMetricsW(context, &metrics);
    size.cy = metrics.tmHeight;
  }
  SelectObject(context, old);
  ReleaseDC(control, context);
  return size;
}

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

class Checker {
 public:
  // Keeps a reference to the caller's vector, which must outlive the Checker.
  Checker(std::vector<std::string>& found, UINT dpi) : found_(found), dpi_(dpi) {}

  void Check(HWND control, HFONT font, const std::wstring& text, int roomWidth, int roomHeight,
             bool widthMatters = true) {
    SIZE needed = Extent(control, font, text);
    // Height always counts; width only when widthMatters. Example: a 120x16 text in a 110x20 room
    // is reported as needs 120x16, has 110x20.
    if ((widthMatters && needed.cx > roomWidth) || needed.cy > roomHeight) {
      found_.push_back(WideToUtf8(ClassOf(control)) + " \"" + WideToUtf8(text) + "\" needs " +
                       std::to_string(needed.cx) + "x" + std::to_string(needed.cy) + ", has " +
                       std::to_string(roomWidth) + "x" + std::to_string(roomHeight));
    }
  }

  // The client rect starts at 0,0, so its right and bottom are the width and height. Labels and
  // buttons without text are skipped; edit boxes are checked even when empty, for their line
  // height.
  void CheckControl(HWND control) {
    RECT client = {};
    GetClientRect(control, &client);
    std::wstring kind = ClassOf(control);
    std::wstring text = TextOf(control);
    HFONT font = FontOf(control);
    LONG style = GetWindowLongW(control, GWL_STYLE);
    if (kind == L"Static" && !text.empty()) {
      Check(control, font, text, client.right, client.bottom);
    } else if (kind == L"Button" && !text.empty()) {
      CheckButton(control, font, text, style, client);
    } else if (kind == L"Edit") {
      // What the user types scrolls; a fixed text must show whole.
      Check(control, font, text, client.right, client.bottom, (style & ES_READONLY) != 0);
    } else if (kind == WC_TABCONTROLW) {
      CheckTabs(control, font, client, Scaled(kTabPadding));
    } else if (kind == WC_LISTVIEWW) {
      CheckList(control, font, Scaled(kListPadding));
    }
  }

 private:
  int Scaled(int length) const { return ScaleToDpi(length, dpi_); }

  void CheckButton(HWND control, HFONT font, const std::wstring& text, LONG style,
                   const RECT& client) {
    // Check boxes and radio buttons give up the box width; group boxes give up the caption indent
    // on both sides; every other button gives up the margin on all four sides.
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
      case BS_3STATE:
      case BS_AUTO3STATE:
        // The break leaves the switch and falls to the push-button rule below, since a push-like
        // check box is drawn as a button.
        if (style & BS_PUSHLIKE) break;
        Check(control, font, text, client.right - Scaled(kCheckBoxWidth), client.bottom);
        return;
      case BS_GROUPBOX:
        Check(control, font, text, client.right - 2 * Scaled(kFrameCaptionIndent),
              client.bottom);
        return;
    }
    // At 96 DPI a 75x23 button leaves 69x17 for its caption.
    Check(control, font, text, client.right - 2 * Scaled(kButtonMargin),
          client.bottom - 2 * Scaled(kButtonMargin));
  }

  void CheckTabs(HWND tabs, HFONT font, const RECT& client, int padding) {
    int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
      wchar_t caption[128] = {};
      TCITEMW item = {};
      item.mask = TCIF_TEXT;
      item.pszText = caption;
      item.cchTextMax = 128;
      SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
      RECT rect = {};
      SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
      // A tab past the control's end is out of sight.
      int room = std::min(rect.right, client.right) - rect.left - 2 * padding;
      // Example: a tab from 150 to 230 on a 200-wide control with padding 3 gets 200 - 150 - 6 =
      // 44.
      Check(tabs, font, caption, room, Height(rect));
    }
  }

  void CheckList(HWND list, HFONT font, int padding) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int column = 0; column < columns; ++column) {
      wchar_t caption[128] = {};
      HDITEMW item = {};
      item.mask = HDI_TEXT;
      item.pszText = caption;
      item.cchTextMax = 128;
      SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
      RECT rect = {};
      SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&rect));
      // Header captions are measured in the header's own font, not the list's.
      Check(header, FontOf(header), caption, Width(rect) - 2 * padding, Height(rect));
    }
    int top = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
    int shown = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    // Only the current page is checked, from the top row to top + shown, stopping early at the
    // item count.
    for (int row = top; row < std::min(rows, top + shown); ++row) {
      for (int column = 0; column < columns; ++column) {
        wchar_t text[256] = {};
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
        RECT cell = {};
        // LVM_GETSUBITEMRECT takes the subitem index in top and the part wanted in left.
        cell.top = column;
        cell.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
        if (text[0]) Check(list, font, text, Width(cell) - 2 * padding, Height(cell));
      }
    }
  }

  std::vector<std::string>& found_;
  UINT dpi_;
};

}  // namespace

// The Checker lives in this frame and travels through the LPARAM; EnumChildWindows visits
// descendants at every depth and returns before the Checker goes away, and TRUE keeps it going.
std::vector<std::string> ClippedTexts(HWND window, UINT dpi) {
  std::vector<std::string> found;
  Checker checker(found, dpi);
  EnumChildWindows(
      window,
      [](HWND control, LPARAM check) {
        if (IsWindowVisible(control)) reinterpret_cast<Checker*>(check)->CheckControl(control);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&checker));
  return found;
}

std::vector<std::string> ClippedText(HWND control, HFONT font, const std::wstring& text,
                                     int roomWidth, int roomHeight) {
  std::vector<std::string> found;
  // The DPI has no effect here, since Check adds no margins.
  Checker(found, kDefaultDpi).Check(control, font, text, roomWidth, roomHeight);
  return found;
}

}  // namespace tolvane::test
