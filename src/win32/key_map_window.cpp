#include "win32/key_map_window.h"

#include <array>

#include "win32/child_controls.h"
#include "win32/force_foreground.h"
#include "win32/modal_loop.h"
#include "win32/monitor_work_area.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

// Pixels at 96 DPI.
constexpr int kUnit = 24;           // one key of the picture, as the learning's frames count
constexpr int kPictureLeft = 12;
constexpr int kPictureTop = 44;
constexpr int kWidth = 21 * kUnit + 2 * kPictureLeft;
constexpr int kHeight = kPictureTop + 5 * kUnit + 60;
constexpr int kBackId = 1;
constexpr int kQuitId = 2;
constexpr int kPadColumn = 16;      // the numeric pad starts half a key after column 16

struct PictureKey {
  double column;
  int row;
  double width;
  int rows;
  const wchar_t* label;
};

// The keys as the learning's frames place them (see kLearningFrames): columns and rows of keys.
constexpr std::array<PictureKey, 80> kPicture = {{
    {0, 0, 1, 1, L"半"},   {1, 0, 1, 1, L"1"},   {2, 0, 1, 1, L"2"},    {3, 0, 1, 1, L"3"},
    {4, 0, 1, 1, L"4"},    {5, 0, 1, 1, L"5"},   {6, 0, 1, 1, L"6"},    {7, 0, 1, 1, L"7"},
    {8, 0, 1, 1, L"8"},    {9, 0, 1, 1, L"9"},   {10, 0, 1, 1, L"0"},   {11, 0, 1, 1, L"-"},
    {12, 0, 1, 1, L"^"},   {13, 0, 1, 1, L"¥"},  {14, 0, 1.5, 1, L"BS"}, {0, 1, 1.5, 1, L"Tab"},
    {1.5, 1, 1, 1, L"Q"},  {2.5, 1, 1, 1, L"W"}, {3.5, 1, 1, 1, L"E"},  {4.5, 1, 1, 1, L"R"},
    {5.5, 1, 1, 1, L"T"},  {6.5, 1, 1, 1, L"Y"}, {7.5, 1, 1, 1, L"U"},  {8.5, 1, 1, 1, L"I"},
    {9.5, 1, 1, 1, L"O"},  {10.5, 1, 1, 1, L"P"}, {11.5, 1, 1, 1, L"@"}, {12.5, 1, 1, 1, L"["},
    {13.5, 1, 1.5, 2, L"↵"}, {0, 2, 1.75, 1, L"英数"}, {1.75, 2, 1, 1, L"A"}, {2.75, 2, 1, 1, L"S"},
    {3.75, 2, 1, 1, L"D"}, {4.75, 2, 1, 1, L"F"}, {5.75, 2, 1, 1, L"G"}, {6.75, 2, 1, 1, L"H"},
    {7.75, 2, 1, 1, L"J"}, {8.75, 2, 1, 1, L"K"}, {9.75, 2, 1, 1, L"L"}, {10.75, 2, 1, 1, L";"},
    {11.75, 2, 1, 1, L":"}, {12.75, 2, 0.75, 1, L"]"}, {0, 3, 2.25, 1, L"Shift"},
    {2.25, 3, 1, 1, L"Z"}, {3.25, 3, 1, 1, L"X"}, {4.25, 3, 1, 1, L"C"}, {5.25, 3, 1, 1, L"V"},
    {6.25, 3, 1, 1, L"B"}, {7.25, 3, 1, 1, L"N"}, {8.25, 3, 1, 1, L"M"}, {9.25, 3, 1, 1, L","},
    {10.25, 3, 1, 1, L"."}, {11.25, 3, 1, 1, L"/"}, {12.25, 3, 1, 1, L"\\"},
    {13.25, 3, 1.75, 1, L"Shift"}, {0, 4, 1.5, 1, L"Ctrl"}, {1.5, 4, 1.25, 1, L"Alt"},
    {2.75, 4, 1.25, 1, L"無変換"}, {4, 4, 5, 1, L""}, {9, 4, 1.25, 1, L"変換"},
    {10.25, 4, 1.25, 1, L"かな"}, {11.5, 4, 1.25, 1, L"Alt"}, {12.75, 4, 2.25, 1, L"Ctrl"},
    // The numeric pad.
    {kPadColumn + 0.5, 0, 1, 1, L"Num"}, {kPadColumn + 1.5, 0, 1, 1, L"/"},
    {kPadColumn + 2.5, 0, 1, 1, L"*"}, {kPadColumn + 3.5, 0, 1, 1, L"-"},
    {kPadColumn + 0.5, 1, 1, 1, L"7"}, {kPadColumn + 1.5, 1, 1, 1, L"8"},
    {kPadColumn + 2.5, 1, 1, 1, L"9"}, {kPadColumn + 3.5, 1, 1, 2, L"+"},
    {kPadColumn + 0.5, 2, 1, 1, L"4"}, {kPadColumn + 1.5, 2, 1, 1, L"5"},
    {kPadColumn + 2.5, 2, 1, 1, L"6"}, {kPadColumn + 0.5, 3, 1, 1, L"1"},
    {kPadColumn + 1.5, 3, 1, 1, L"2"}, {kPadColumn + 2.5, 3, 1, 1, L"3"},
    {kPadColumn + 3.5, 3, 1, 2, L"↵"}, {kPadColumn + 0.5, 4, 2, 1, L"0"},
    {kPadColumn + 2.5, 4, 1, 1, L"."},
}};

}  // namespace

KeyMapWindow::KeyMapWindow(App& app) : learning_(app, *this) {
  Create(L"Tolvane.frmKeyMap", L"キーマッピング", WS_POPUP | WS_CAPTION | WS_SYSMENU,
         WS_EX_TOPMOST, kWidth, kHeight, nullptr);
  dpi_ = WindowDpi(Handle());
  font_ = CreateMessageFont(dpi_);
  SetWindowPos(Handle(), nullptr, 0, 0, Scaled(kWidth), Scaled(kHeight),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  back_ = CreateChild(Handle(), L"BUTTON", "戻る", BS_PUSHBUTTON, kBackId, font_);
  quit_ = CreateChild(Handle(), L"BUTTON", "終了", BS_PUSHBUTTON, kQuitId, font_);
  information_ = CreateChild(Handle(), L"STATIC", "", SS_LEFT, 0, font_);
  PlaceChild(back_, Scaled(8), Scaled(8), Scaled(64), Scaled(26));
  PlaceChild(quit_, Scaled(76), Scaled(8), Scaled(64), Scaled(26));
  PlaceChild(information_, Scaled(kPictureLeft), Scaled(kPictureTop + 5 * kUnit + 10),
             Scaled(kWidth - 2 * kPictureLeft), Scaled(20));
}

int KeyMapWindow::Scaled(int length) const { return ScaleToDpi(length, dpi_); }

void KeyMapWindow::RunModal(HWND owner, HWND cadWindow) {
  CenterForm(Handle(), DialogWorkArea(owner, cadWindow));
  {
    // Keys go to the learning window alone, not through the dialog keys of a dialog loop.
    ModalToProgram modal(Handle(), owner);
    ShowWindow(Handle(), SW_SHOW);
    learning_.Open();
    ForceForeground(Handle());
    SetFocus(Handle());
    MSG message = {};
    while (!closed_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  }
  learning_.OnClosed();
}

void KeyMapWindow::ShowFrame(const KeyFrame& frame) {
  frame_ = frame;
  InvalidateRect(Handle(), nullptr, TRUE);
}

void KeyMapWindow::ShowInformation(const std::string& text) { SetText(information_, text); }

void KeyMapWindow::Close() { closed_ = true; }

void KeyMapWindow::Paint() {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(Handle(), &paint);
  HGDIOBJ oldFont = SelectObject(context, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(context, TRANSPARENT);
  for (const PictureKey& key : kPicture) {
    RECT rect = {Scaled(kPictureLeft + static_cast<int>(key.column * kUnit)),
                 Scaled(kPictureTop + key.row * kUnit),
                 Scaled(kPictureLeft + static_cast<int>((key.column + key.width) * kUnit)) - 1,
                 Scaled(kPictureTop + (key.row + key.rows) * kUnit) - 1};
    Rectangle(context, rect.left, rect.top, rect.right, rect.bottom);
    DrawTextW(context, key.label, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  HPEN red = CreatePen(PS_SOLID, Scaled(3), RGB(220, 0, 0));
  HGDIOBJ oldPen = SelectObject(context, red);
  HGDIOBJ oldBrush = SelectObject(context, GetStockObject(NULL_BRUSH));
  Rectangle(context, Scaled(kPictureLeft + frame_.x), Scaled(kPictureTop + frame_.y),
            Scaled(kPictureLeft + frame_.x + frame_.width),
            Scaled(kPictureTop + frame_.y + frame_.height));
  SelectObject(context, oldBrush);
  SelectObject(context, oldPen);
  DeleteObject(red);
  SelectObject(context, oldFont);
  EndPaint(Handle(), &paint);
}

LRESULT KeyMapWindow::sbcMain(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (learning_.OnKey(static_cast<int>(wParam), static_cast<std::int32_t>(lParam))) return 0;
      return MessageWindow::HandleMessage(message, wParam, lParam);
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the window as anywhere. Any other key with Alt, and Alt alone, is kept from
      // the system: its menu would take the key the user presses next.
      if (wParam == VK_F4) return MessageWindow::HandleMessage(message, wParam, lParam);
      learning_.OnKey(static_cast<int>(wParam), static_cast<std::int32_t>(lParam));
      return 0;
    default:  // WM_SYSKEYUP
      return 0;
  }
}

LRESULT KeyMapWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      return sbcMain(message, wParam, lParam);
    case WM_COMMAND:
      if (LOWORD(wParam) == kBackId) learning_.Back();
      if (LOWORD(wParam) == kQuitId) learning_.Quit();
      SetFocus(Handle());  // keys go to the picture, not to the buttons
      return 0;
    case WM_CLOSE:
      learning_.Quit();
      return 0;
    case WM_DESTROY:
      if (font_) DeleteObject(font_);
      font_ = nullptr;
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
