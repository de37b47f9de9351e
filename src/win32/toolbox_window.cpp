#include "win32/toolbox_window.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

#include "core/app.h"
#include "core/guard.h"
#include "win32/child_controls.h"
#include "win32/input_box_window.h"
#include "win32/layer_edit_window.h"
#include "win32/layer_select_window.h"
#include "win32/ui_font.h"
#include "win32/wide_text.h"
#include "win32/win_popup_menu.h"

namespace tolvane {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;
constexpr UINT_PTR kCaptionTimer = 1;
constexpr UINT kCaptionTime = 3000;
constexpr int kToolId = 100;   // + the tool's index in "bndTool"
constexpr int kArrowId = 200;  // + the index of the tool whose band it opens
constexpr int kCommandId = 300;
constexpr int kUpId = 301;
constexpr int kDownId = 302;
constexpr int kMinimumWidth = 180;
constexpr int kCommandListHeight = 200;
constexpr char kToolBand[] = "bndTool";

// What the narrow tool buttons show; the tools' own texts are their tips.
const std::map<std::string, const char*, std::less<>> kToolLabels = {
    {"LAYER", "管理"}, {"AI_MOLC", "合致"}, {"LAYERP", "復元"}, {"ON", "ON"}, {"OFF", "OFF"}};

int TextWidth(HWND window, HFONT font, const std::string& text) {
  HDC context = GetDC(window);
  HGDIOBJ oldFont = SelectObject(context, font);
  std::wstring wide = Utf8ToWide(text);
  SIZE size = {};
  GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(context, oldFont);
  ReleaseDC(window, context);
  return size.cx;
}

}  // namespace

ToolBoxWindow::ToolBoxWindow(App& app)
    : app_(app),
      palette_(app),
      toolBox_(app, *this),
      actions_(app, palette_, *this),
      import_(app, palette_, *this, *this) {
  actions_.BuildBands();
  palette_.SetOnLayout([this] { ResizeForm(); });
  Create(L"Tolvane.frmToolBox", L"Tolvane", kStyle, kExtendedStyle, kMinimumWidth, 600, nullptr);
  CreateControls();
  SetFontSize(9);
}

ToolBoxWindow::~ToolBoxWindow() {
  // The controls go before the fonts they use.
  if (Handle()) DestroyWindow(Handle());
  if (font_) DeleteObject(font_);
  if (boldFont_) DeleteObject(boldFont_);
}

void ToolBoxWindow::CreateControls() {
  HWND window = Handle();
  caption_ = CreateChild(window, L"STATIC", "画層コントローラ", SS_LEFT | SS_CENTERIMAGE, 0,
                         nullptr);
  CreateToolButtons();
  tabs_ = std::make_unique<GroupTabStrip>(
      window, palette_.Bar().GetBand(kGroupTabBand),
      GroupTabEvents{[this](Tool tab) {
                       actions_.OnToolClick(kGroupTabBand, tab);
                       Refresh();
                     },
                     [this](Tool tab) { OnTabRightClick(tab); }, [this] { PostCancel(); }});
  grid_ = std::make_unique<LayerGridView>(
      window, palette_.Grid(),
      LayerGridEvents{[this](int row) { actions_.OnHover(row); },
                      [this](int row, int column, bool right) {
                        actions_.OnGridClick(row, column, right);
                        Refresh();
                      },
                      [this] { PostCancel(); }});
  command_ = CreateChild(window, L"COMBOBOX", "",
                         CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, kCommandId,
                         nullptr);
  COMBOBOXINFO combo = {};
  combo.cbSize = sizeof combo;
  if (GetComboBoxInfo(command_, &combo) && combo.hwndItem) {
    SetWindowSubclass(combo.hwndItem, CommandEditProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  // Clipped, so the scroll buttons in front of it are not painted over.
  screenMenu_ = CreateChild(window, L"STATIC", "", SS_WHITERECT | SS_NOTIFY | WS_CLIPSIBLINGS, 0,
                            nullptr);
  up_ = CreateChild(window, L"BUTTON", "▲", BS_PUSHBUTTON, kUpId, nullptr);
  down_ = CreateChild(window, L"BUTTON", "▼", BS_PUSHBUTTON, kDownId, nullptr);
}

void ToolBoxWindow::CreateToolButtons() {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                              0, 0, 0, 0, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  const std::vector<Tool>& tools = palette_.Bar().GetBand(kToolBand).Tools();
  for (size_t index = 0; index < tools.size(); ++index) {
    const Tool& tool = tools[index];
    auto label = kToolLabels.find(tool.name);
    HWND button = CreateChild(Handle(), L"BUTTON",
                              label != kToolLabels.end() ? label->second : tool.caption,
                              BS_PUSHBUTTON, kToolId + static_cast<int>(index), nullptr);
    std::wstring tip = Utf8ToWide(tool.caption);
    TTTOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = Handle();
    info.uId = reinterpret_cast<UINT_PTR>(button);
    info.lpszText = tip.data();
    SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    toolButtons_.push_back(button);
    arrowButtons_.push_back(
        tool.subBand.empty()
            ? nullptr
            : CreateChild(Handle(), L"BUTTON", "▼", BS_PUSHBUTTON,
                          kArrowId + static_cast<int>(index), nullptr));
  }
}

void ToolBoxWindow::Open() {
  palette_.Load();
  // Docking, the font, the CAD as owner and the focus back to it; a failing CAD call ends only
  // that part, the window still opens.
  RunGuarded([&] { toolBox_.Create(); });
  opened_ = true;
  SetTimer(Handle(), kCaptionTimer, kCaptionTime, nullptr);
  ResizeForm();
  ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

void ToolBoxWindow::Close() {
  opened_ = false;
  RunGuarded([&] { toolBox_.Close(); });
  DestroyWindow(Handle());
}

void ToolBoxWindow::CloseWithProgram() {
  if (IsOpen()) Close();
}

void ToolBoxWindow::Align() {
  if (aligning_) return;
  aligning_ = true;
  RunGuarded([&] { toolBox_.AlignmentWindow(); });
  aligning_ = false;
}

void ToolBoxWindow::ApplyFont() {
  RunGuarded([&] { toolBox_.SetFont(); });
}

Rect ToolBoxWindow::Bounds() {
  RECT window = {};
  GetWindowRect(Handle(), &window);
  int tx = app_.TwipsPerPixelX;
  int ty = app_.TwipsPerPixelY;
  return {window.left * tx, window.top * ty, window.right * tx, window.bottom * ty};
}

void ToolBoxWindow::SetBounds(const Rect& twips) {
  int tx = app_.TwipsPerPixelX;
  int ty = app_.TwipsPerPixelY;
  alignedWidth_ = (twips.right - twips.left) / tx;
  SetWindowPos(Handle(), nullptr, twips.left / tx, twips.top / ty, alignedWidth_,
               (twips.bottom - twips.top) / ty, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ToolBoxWindow::SetFontSize(double points) {
  HFONT font = CreateUiFont(points);
  HFONT bold = CreateUiFont(points, true);
  if (!font || !bold) {
    if (font) DeleteObject(font);
    if (bold) DeleteObject(bold);
    return;
  }
  std::swap(font_, font);
  std::swap(boldFont_, bold);
  HDC context = GetDC(Handle());
  HGDIOBJ oldFont = SelectObject(context, font_);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, oldFont);
  ReleaseDC(Handle(), context);
  rowHeight_ = metrics.tmHeight + 6;
  EnumChildWindows(
      Handle(),
      [](HWND child, LPARAM newFont) {
        SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(newFont), TRUE);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(font_));
  tabs_->SetFont(font_, rowHeight_);
  grid_->SetFonts(font_, boldFont_, rowHeight_);
  if (font) DeleteObject(font);
  if (bold) DeleteObject(bold);
  ResizeForm();
}

void ToolBoxWindow::DockTabs(bool left) {
  tabsLeft_ = left;
  LayOut();
}

void ToolBoxWindow::HideCaption() {
  captionShown_ = false;
  ShowWindow(caption_, SW_HIDE);
  LayOut();
}

WindowHandle ToolBoxWindow::ReplaceOwner(WindowHandle owner) {
  LONG_PTR previous = SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, static_cast<LONG_PTR>(owner));
  return static_cast<WindowHandle>(previous);
}

void ToolBoxWindow::BringToFront() {
  app_.host.desktop.ForceForeground(reinterpret_cast<WindowHandle>(Handle()));
}

void ToolBoxWindow::SetCommandHistory(const std::vector<std::string>& history) {
  // Emptying the list empties the text box too: the typed command stays there.
  std::string typed = WindowText(command_);
  SendMessageW(command_, CB_RESETCONTENT, 0, 0);
  for (const std::string& command : history) {
    SendMessageW(command_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(command).c_str()));
  }
  SetText(command_, typed);
}

void ToolBoxWindow::FocusScreenMenu() { SetFocus(screenMenu_); }

// The screen-menu grid is not built yet: a single row that never scrolls.
int ToolBoxWindow::ScreenMenuTopRow() { return screenMenuTopRow_; }
void ToolBoxWindow::SetScreenMenuTopRow(int row) { screenMenuTopRow_ = row; }
int ToolBoxWindow::ScreenMenuRows() { return 1; }
int ToolBoxWindow::ScreenMenuBottomRow() { return screenMenuTopRow_; }

bool ToolBoxWindow::EditEntry(int row, int column) {
  LayerEditWindow dialog(palette_.Grid(), row, column);
  bool accepted = dialog.RunModal(Handle()) == IDOK;
  Refresh();
  return accepted;
}

std::optional<std::string> ToolBoxWindow::AskText(const std::string& prompt,
                                                  const std::string& title,
                                                  const std::string& initial) {
  InputBoxWindow box(prompt, title, initial);
  return box.Ask(Handle());
}

void ToolBoxWindow::SetPromptTimer(bool running) { promptTimerRunning_ = running; }
bool ToolBoxWindow::PromptTimerRunning() { return promptTimerRunning_; }

// The screen-menu and option grids have no rows of their own yet.
void ToolBoxWindow::ResetMenuAndOptionRows() {}

void ToolBoxWindow::ImportCurrentLayer() { import_.ImportCurrent(); }
void ToolBoxWindow::ImportAllLayers() { import_.ImportAll(); }

int ToolBoxWindow::SelectLayers(std::vector<CadLayerRecord>& records) {
  LayerSelectWindow dialog(records, app_.host.ui, app_.AppTitle);
  dialog.RunModal(Handle());
  return dialog.SelectedCount();
}

void ToolBoxWindow::ResizeForm() {
  // Wide enough for the tabs, the three row buttons and a readable layer name.
  int contentWidth =
      std::max(kMinimumWidth, tabs_->PreferredWidth() + 3 * (rowHeight_ + 2) + 6 * rowHeight_);
  RECT frame = {0, 0, contentWidth, 100};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExtendedStyle);
  int width = frame.right - frame.left;
  RECT window = {};
  GetWindowRect(Handle(), &window);
  if (window.right - window.left != width) {
    SetWindowPos(Handle(), nullptr, 0, 0, width, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // A new width moves the CAD's window too.
  if (opened_ && width != alignedWidth_) Align();
  LayOut();
  Refresh();
}

int ToolBoxWindow::ToolRow(int top) {
  int height = rowHeight_ + 6;
  int x = 0;
  for (size_t index = 0; index < toolButtons_.size(); ++index) {
    int width = TextWidth(Handle(), font_, WindowText(toolButtons_[index])) + 12;
    PlaceChild(toolButtons_[index], x, top, width, height);
    x += width;
    if (arrowButtons_[index]) {
      int arrowWidth = rowHeight_ - 2;
      PlaceChild(arrowButtons_[index], x, top, arrowWidth, height);
      x += arrowWidth;
    }
  }
  return top + height;
}

void ToolBoxWindow::LayOut() {
  if (!grid_) return;  // sized while being created, before its controls exist
  RECT client = {};
  GetClientRect(Handle(), &client);
  int width = client.right;
  int y = 0;
  if (captionShown_) {
    PlaceChild(caption_, 2, 0, width - 4, rowHeight_);
    y += rowHeight_;
  }
  y = ToolRow(y) + 2;

  int tabWidth = tabs_->PreferredWidth();
  RECT gridFrame = {0, 0, 0, grid_->Height()};
  AdjustWindowRectEx(&gridFrame, WS_CHILD, FALSE, WS_EX_CLIENTEDGE);
  int gridHeight = gridFrame.bottom - gridFrame.top;
  PlaceChild(tabs_->Handle(), tabsLeft_ ? 0 : width - tabWidth, y, tabWidth, gridHeight);
  PlaceChild(grid_->Handle(), tabsLeft_ ? tabWidth : 0, y, width - tabWidth, gridHeight);
  y += gridHeight + 4;

  int buttonSize = rowHeight_ + 6;
  PlaceChild(command_, 0, y, width - buttonSize - 2, kCommandListHeight);
  RECT combo = {};
  GetWindowRect(command_, &combo);
  int menuTop = y + (combo.bottom - combo.top) + 2;
  PlaceChild(screenMenu_, 0, menuTop, width, std::max(0, static_cast<int>(client.bottom) - menuTop));
  PlaceChild(up_, width - buttonSize, y, buttonSize, buttonSize);
  PlaceChild(down_, width - buttonSize, client.bottom - buttonSize, buttonSize, buttonSize);
  // The scroll buttons stand in front of the screen-menu grid.
  SetWindowPos(up_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(down_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ToolBoxWindow::Refresh() {
  InvalidateRect(tabs_->Handle(), nullptr, TRUE);
  InvalidateRect(grid_->Handle(), nullptr, FALSE);
}

void ToolBoxWindow::PopBand(const std::string& band) {
  actions_.PrepareMenu(band);
  WinPopupMenu menu(palette_.Bar(), band);
  std::optional<MenuChoice> choice = menu.TrackAtCursor(Handle());
  if (!choice) return;
  if (const Tool* tool = palette_.Bar().ChosenTool(*choice)) {
    Tool chosen = *tool;  // the action may rebuild the band
    actions_.OnToolClick(choice->band, chosen);
  }
  Refresh();
}

void ToolBoxWindow::OnTabRightClick(const Tool& tab) {
  palette_.ChangeGroup(tab.name);
  Refresh();
  actions_.PrepareMenu("PopupGroupMove");
  PopBand("bndPopupTab");
}

void ToolBoxWindow::PostCancel() {
  if (app_.RemoteBody) app_.RemoteBody->acPostCommand("^C");
}

void ToolBoxWindow::OnCommand(int id, int notification) {
  const std::vector<Tool>& tools = palette_.Bar().GetBand(kToolBand).Tools();
  if (id >= kToolId && id < kToolId + static_cast<int>(tools.size())) {
    Tool tool = tools[id - kToolId];
    actions_.OnToolClick(kToolBand, tool);
    Refresh();
  } else if (id >= kArrowId && id < kArrowId + static_cast<int>(tools.size())) {
    PopBand(tools[id - kArrowId].subBand);
  } else if (id == kCommandId && notification == CBN_SELENDOK) {
    int index = static_cast<int>(SendMessageW(command_, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    std::wstring text(static_cast<size_t>(SendMessageW(command_, CB_GETLBTEXTLEN, index, 0)) + 1,
                      L'\0');
    SendMessageW(command_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    toolBox_.OnCommandChosen(WideToUtf8(text));
  } else if (id == kUpId) {
    toolBox_.ScrollUp();
  } else if (id == kDownId) {
    toolBox_.ScrollDown();
  }
}

LRESULT CALLBACK ToolBoxWindow::CommandEditProcedure(HWND edit, UINT message, WPARAM wParam,
                                                     LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto* window = reinterpret_cast<ToolBoxWindow*>(self);
  bool handled = false;
  RunGuarded([&] {
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
      window->toolBox_.OnCommandEntered(WindowText(window->command_));
      handled = true;
    } else if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
      window->PostCancel();
      handled = true;
    } else if (message == WM_CHAR && (wParam == '\r' || wParam == 0x1B)) {
      handled = true;  // no beep for the keys taken above
    } else if (message == WM_SETFOCUS) {
      PostMessageW(edit, EM_SETSEL, 0, -1);
    }
  });
  return handled ? 0 : DefSubclassProc(edit, message, wParam, lParam);
}

LRESULT ToolBoxWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == kCaptionTimer) {
        KillTimer(Handle(), kCaptionTimer);
        HideCaption();
      }
      return 0;
    case WM_SIZE:
      LayOut();
      if (opened_ && wParam == SIZE_RESTORED) Align();
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) PostCancel();
      return 0;
    case WM_CLOSE:
      if (toolBox_.ConfirmUserClose()) Close();
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
