#include "win32/toolbox_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "core/app.h"
#include "core/guard.h"
#include "core/tool_click.h"
#include "toolbox/grouped_grid.h"
#include "win32/child_controls.h"
#include "win32/input_box_window.h"
#include "win32/layer_edit_window.h"
#include "win32/layer_select_window.h"
#include "win32/screen_menu_entry_window.h"
#include "win32/ui_font.h"
#include "win32/wide_text.h"
#include "win32/win_popup_menu.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;
// The controls and timers, by the names the window's layout gives them.
constexpr UINT_PTR timHideCaption = 1;
constexpr UINT kCaptionTime = 3000;
constexpr UINT_PTR timGetPrompt = 2;
constexpr UINT kPromptTime = 100;
constexpr int actLayer = 100;  // + two identifiers per tool of the layer palette's "bndTool"
constexpr int actSmenu = 400;  // and of the screen menu's
constexpr int txtCommand = 300;
constexpr int cmdUp = 301;
constexpr int cmdDown = 302;
// Pixels at 96 DPI.
constexpr int kMinimumWidth = 124;
constexpr int kCommandListHeight = 200;
constexpr int kRowPadding = 6;
constexpr int kGap = 2;
// The layer names get at least this many row heights, so a short name still reads well.
constexpr int kReadableNameRows = 6;
constexpr char kToolBand[] = "bndTool";
// Posted to itself after a DPI change.
constexpr UINT kRefontMessage = WM_APP + 1;
constexpr char kNoOptions[] = "（なし）";

BOOL CALLBACK SetChildFont(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

// What the narrow tool buttons show; the tools' own texts are their tips.
const ToolLabels kLayerToolLabels = {
    {"LAYER", "管理"}, {"AI_MOLC", "合致"}, {"LAYERP", "復元"}, {"ON", "ON"}, {"OFF", "OFF"}};
const ToolLabels kMenuToolLabels = {{"Cancel", "取消"},
                                    {"Menu", "メニュー"},
                                    {"Align", "整列"},
                                    {"Properties", "プロパティ"},
                                    {"NextDwg", "図面"}};

}  // namespace

ToolBoxWindow::ToolBoxWindow(App& app)
    : app_(app),
      palette_(app),
      menu_(app),
      toolBox_(app, *this),
      actions_(app, palette_, *this),
      import_(app, palette_, *this, *this),
      menuActions_(app, menu_, toolBox_, *this),
      optionGrid_(2, 1),
      options_(app, *this) {
  actions_.BuildBands();
  menuActions_.BuildBands();
  palette_.SetOnLayout([this] { ResizeForm(); });
  optionGrid_.SetText(1, 0, kNoOptions);
  options_.SetReturnStep([this] { return menuActions_.ReturnArmed(); },
                         [this](const std::string& line) { menuActions_.ReturnStep(line); });
  Create(L"Tolvane.frmToolBox", L"Tolvane", kStyle, kExtendedStyle, kMinimumWidth, 600, nullptr);
  dpi_ = WindowDpi(Handle());
  CreateControls();
  SetFontSize(points_);
}

ToolBoxWindow::~ToolBoxWindow() {
  // The controls go before the fonts they use.
  if (Handle()) DestroyWindow(Handle());
  if (font_) DeleteObject(font_);
  if (boldFont_) DeleteObject(boldFont_);
}

void ToolBoxWindow::CreateControls() {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  HWND toolTips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, Handle(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
  CreateLayerPane(toolTips);
  CreateScreenMenuPane(toolTips);
}

void ToolBoxWindow::CreateLayerPane(HWND toolTips) {
  HWND window = Handle();
  caption_ = CreateChild(window, L"STATIC", "画層コントローラ", SS_LEFT | SS_CENTERIMAGE, 0,
                         nullptr);
  actLayer_ = std::make_unique<ToolButtonRow>(
      window, toolTips, palette_.Bar().GetBand(kToolBand), kLayerToolLabels, actLayer);
  tabs_ = std::make_unique<GroupTabStrip>(
      window, palette_.Bar().GetBand(kGroupTabBand),
      GroupTabEvents{[this](Tool tab) {
                       RunAction([&] { actions_.OnToolClick(kGroupTabBand, tab); });
                     },
                     [this](Tool tab) { OnTabRightClick(tab); }, [this] { PostCancel(); }});
  flxLayer_ = std::make_unique<GridView>(
      window, L"Tolvane.flxLayer", palette_.Grid(), kFirstGroupColumn,
      GridViewEvents{.onHover = [this](int row) { Guarded([&] { actions_.OnHover(row); }); },
                     .onClick =
                         [this](int row, int column, bool right) {
                           RunAction([&] { actions_.OnGridClick(row, column, right); });
                         },
                     .onEscape = [this] { PostCancel(); }});
  // In the layer palette's place while the CAD's prompt offers options.
  flxOption_ = std::make_unique<GridView>(
      window, L"Tolvane.flxOption", optionGrid_, 0,
      GridViewEvents{
          .onHover =
              [this](int row) {
                Guarded([&] { options_.OnHover(row, menu_.busy || actions_.Busy()); });
              },
          .onClick =
              [this](int row, int, bool right) {
                if (!right) RunAction([&] { options_.OnClick(row); });
              },
          .onEscape = [this] { PostCancel(); }});
  ShowWindow(flxOption_->Handle(), SW_HIDE);
}

void ToolBoxWindow::CreateScreenMenuPane(HWND toolTips) {
  HWND window = Handle();
  txtCommand_ = CreateChild(window, L"COMBOBOX", "",
                            CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, txtCommand,
                            nullptr);
  COMBOBOXINFO combo = {};
  combo.cbSize = sizeof combo;
  if (GetComboBoxInfo(txtCommand_, &combo) && combo.hwndItem) {
    SetWindowSubclass(combo.hwndItem, CommandEditProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  menuCaption_ = CreateChild(window, L"STATIC", "スクリーンメニュー", SS_LEFT | SS_CENTERIMAGE,
                             0, nullptr);
  actSmenu_ = std::make_unique<ToolButtonRow>(window, toolTips, menu_.Bar().GetBand(kToolBand),
                                              kMenuToolLabels, actSmenu);
  menuTabs_ = std::make_unique<GroupTabStrip>(
      window, menu_.Bar().GetBand(kGroupTabBand),
      GroupTabEvents{[this](Tool tab) {
                       RunAction([&] { menuActions_.OnToolClick(kGroupTabBand, tab); });
                     },
                     [this](Tool tab) {
                       RunAction([&] { menuActions_.OnToolbarRightClick(tab.name); });
                     },
                     [this] { PostCancel(); }});
  flxSmenu_ = std::make_unique<GridView>(
      window, L"Tolvane.flxSmenu", menu_.Grid(), 0,
      GridViewEvents{
          .onHover = [this](int row) { Guarded([&] { menuActions_.OnHover(row); }); },
          .onClick =
              [this](int row, int column, bool right) {
                RunAction([&] { menuActions_.OnLineClick(row, column, right); });
              },
          .onEscape = [this] { PostCancel(); },
          .onWheel =
              [this](int rows) {
                RunAction([&] { SetScreenMenuTopRow(ScreenMenuTopRow() + rows); });
              },
          .onDrop = [this](int row, const std::vector<std::string>& paths) {
            RunAction([&] {
              // The drop is the drag's end: the line under it is the one the files go to; a
              // drop beside the lines goes nowhere.
              if (row < 1) return;
              menuActions_.OnDragOver(row);
              menuActions_.OnFileDrop(paths);
            });
          }});
  cmdUp_ = CreateChild(window, L"BUTTON", "▲", BS_PUSHBUTTON, cmdUp, nullptr);
  cmdDown_ = CreateChild(window, L"BUTTON", "▼", BS_PUSHBUTTON, cmdDown, nullptr);
}

void ToolBoxWindow::Open() {
  palette_.Load();
  menu_.Load();
  // Docking, the font, the CAD as owner and the focus back to it; a failing CAD call ends only
  // its own step, the window still opens.
  toolBox_.Create();
  opened_ = true;
  SetTimer(Handle(), timHideCaption, kCaptionTime, nullptr);
  ResizeForm();
  SetPromptTimer(true);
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

void ToolBoxWindow::ShowScreenMenuPage(const std::string& page) {
  menu_.SmenuChangeGroup(page);
  Refresh();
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
  points_ = points;
  HFONT font = CreateUiFont(points, dpi_);
  HFONT bold = CreateUiFont(points, dpi_, true);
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
  rowHeight_ = metrics.tmHeight + Scaled(kRowPadding);
  EnumChildWindows(Handle(), SetChildFont, reinterpret_cast<LPARAM>(font_));
  for (GroupTabStrip* tabs : {tabs_.get(), menuTabs_.get()}) {
    tabs->SetFont(font_, rowHeight_, dpi_);
  }
  for (GridView* grid : {flxLayer_.get(), flxOption_.get(), flxSmenu_.get()}) {
    grid->SetFonts(font_, boldFont_, rowHeight_, dpi_);
  }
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
  ShowWindow(menuCaption_, SW_HIDE);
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
  std::string typed = WindowText(txtCommand_);
  SendMessageW(txtCommand_, CB_RESETCONTENT, 0, 0);
  for (const std::string& command : history) {
    SendMessageW(txtCommand_, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Utf8ToWide(command).c_str()));
  }
  SetText(txtCommand_, typed);
}

void ToolBoxWindow::FocusScreenMenu() { SetFocus(flxSmenu_->Handle()); }

int ToolBoxWindow::ScreenMenuTopRow() { return flxSmenu_->FirstRow(); }

void ToolBoxWindow::SetScreenMenuTopRow(int row) {
  menu_.Grid().SetTopRow(std::clamp(row, 1, flxSmenu_->LastTopRow()));
  // Drawn at once: the smooth scroll waits between its steps.
  InvalidateRect(flxSmenu_->Handle(), nullptr, FALSE);
  UpdateWindow(flxSmenu_->Handle());
}

int ToolBoxWindow::ScreenMenuRows() { return menu_.Grid().Rows(); }
int ToolBoxWindow::ScreenMenuBottomRow() { return flxSmenu_->LastRow(); }

// Each dialog of the toolbox keeps the CAD search, the hook and the tray quiet while it is open, as
// the tray menu's dialogs do.
bool ToolBoxWindow::EditEntry(int row, int column) {
  DialogScope busy(app_);
  LayerEditWindow dialog(palette_.Grid(), row, column);
  return dialog.RunModal(Handle()) == IDOK;
}

int ToolBoxWindow::EditMenuEntry(int row, int column) {
  DialogScope busy(app_);
  ScreenMenuEntryWindow dialog(app_, menu_.Grid(), row, column);
  return dialog.Run(Handle());
}

std::optional<std::string> ToolBoxWindow::AskText(const std::string& prompt,
                                                  const std::string& title,
                                                  const std::string& initial) {
  DialogScope busy(app_);
  InputBoxWindow box(prompt, title, initial);
  return box.Ask(Handle());
}

void ToolBoxWindow::SetPromptTimer(bool running) {
  promptTimerRunning_ = running;
  if (running) {
    SetTimer(Handle(), timGetPrompt, kPromptTime, nullptr);
  } else {
    KillTimer(Handle(), timGetPrompt);
  }
}

bool ToolBoxWindow::PromptTimerRunning() { return promptTimerRunning_; }

void ToolBoxWindow::ResetMenuAndOptionRows() {
  menu_.Grid().SetRow(0);
  optionGrid_.SetRow(0);
  RepaintGrids();
}

void ToolBoxWindow::ResetLayerAndOptionRows() {
  palette_.Grid().SetRow(0);
  optionGrid_.SetRow(0);
  RepaintGrids();
}

void ToolBoxWindow::ResetLayerAndMenuRows() {
  palette_.Grid().SetRow(0);
  menu_.Grid().SetRow(0);
  RepaintGrids();
}

void ToolBoxWindow::ShowScrollButtons(bool up, bool down) {
  ShowWindow(cmdUp_, up ? SW_SHOWNA : SW_HIDE);
  ShowWindow(cmdDown_, down ? SW_SHOWNA : SW_HIDE);
}

void ToolBoxWindow::ImportCurrentLayer() { import_.LayerImportCurrent(); }
void ToolBoxWindow::ImportAllLayers() { import_.LayerImportAll(); }

int ToolBoxWindow::SelectLayers(std::vector<CadLayerRecord>& records) {
  DialogScope busy(app_);
  LayerSelectWindow dialog(records, app_.host.ui, app_.AppTitle);
  dialog.RunModal(Handle());
  return dialog.SelectedCount();
}

void ToolBoxWindow::SetOptions(const std::vector<std::string>& options) {
  // Cut down to the header first, so no row keeps a text or the highlight of the last list.
  optionGrid_.SetRows(1);
  optionGrid_.SetRows(1 + static_cast<int>(options.size()));
  for (size_t index = 0; index < options.size(); ++index) {
    optionGrid_.SetText(static_cast<int>(index) + 1, 0, options[index]);
  }
  InvalidateRect(flxOption_->Handle(), nullptr, FALSE);
}

void ToolBoxWindow::ShowOptionPane(bool shown) {
  optionPaneShown_ = shown;
  int layer = shown ? SW_HIDE : SW_SHOWNA;
  if (captionShown_) ShowWindow(caption_, layer);
  actLayer_->Show(!shown);
  ShowWindow(tabs_->Handle(), layer);
  ShowWindow(flxLayer_->Handle(), layer);
  ShowWindow(flxOption_->Handle(), shown ? SW_SHOWNA : SW_HIDE);
}

bool ToolBoxWindow::LayerPaneVisible() { return !optionPaneShown_; }
int ToolBoxWindow::CurrentRow() { return optionGrid_.Row(); }

void ToolBoxWindow::SetCurrentRow(int row) {
  optionGrid_.SetRow(row);
  InvalidateRect(flxOption_->Handle(), nullptr, FALSE);
}

void ToolBoxWindow::ResizeForm() {
  // Wide enough for the longest layer name of any group beside the row buttons (a readable width
  // at least) and for the screen menu's widest line, each beside its tabs; but the CAD keeps half
  // the work area, and a name longer than that is shown cut.
  int layerWidth = tabs_->PreferredWidth() +
                   flxLayer_->PreferredWidth(kFirstGroupColumn, kReadableNameRows * rowHeight_);
  int menuWidth = menuTabs_->PreferredWidth() + flxSmenu_->PreferredWidth(kFirstMenuColumn);
  RECT frame = {0, 0, 0, 100};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExtendedStyle);
  int frameWidth = frame.right - frame.left;
  Rect work = app_.host.desktop.WorkAreaOf(app_.CadMainWindow);
  int widest = (work.right - work.left) / 2 - frameWidth;
  int width =
      std::max(Scaled(kMinimumWidth), std::min(std::max(layerWidth, menuWidth), widest)) +
      frameWidth;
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

int ToolBoxWindow::PlaceBesideTabs(GroupTabStrip& tabs, GridView& grid, int top, int height,
                                   int width) {
  int tabWidth = tabs.PreferredWidth();
  PlaceChild(tabs.Handle(), tabsLeft_ ? 0 : width - tabWidth, top, tabWidth, height);
  PlaceChild(grid.Handle(), tabsLeft_ ? tabWidth : 0, top, width - tabWidth, height);
  return tabsLeft_ ? width : width - tabWidth;
}

void ToolBoxWindow::LayOut() {
  if (!flxSmenu_) return;  // sized while being created, before its controls exist
  RECT client = {};
  GetClientRect(Handle(), &client);
  int width = client.right;
  int y = 0;
  int gap = Scaled(kGap);
  if (captionShown_) {
    PlaceChild(caption_, gap, y, width - 2 * gap, rowHeight_);
    y += rowHeight_;
  }
  y = actLayer_->LayOut(y, width, font_, rowHeight_, dpi_) + gap;
  RECT gridFrame = {0, 0, 0, flxLayer_->Height()};
  AdjustWindowRectEx(&gridFrame, WS_CHILD, FALSE, WS_EX_CLIENTEDGE);
  int gridHeight = gridFrame.bottom - gridFrame.top;
  PlaceBesideTabs(*tabs_, *flxLayer_, y, gridHeight, width);
  y += gridHeight;
  // The layer pane ends with its grid. The option pane, its grid alone, takes the same place; the
  // screen menu's pane below them the rest of the window.
  const RECT picLayer = {0, 0, width, y};
  const RECT& picOption = picLayer;
  PlaceChild(flxOption_->Handle(), picOption.left, picOption.top,
             picOption.right - picOption.left, picOption.bottom - picOption.top);
  const RECT picSmenu = {0, picLayer.bottom + 2 * gap, width, client.bottom};
  y = picSmenu.top;

  int buttonSize = rowHeight_ + Scaled(kRowPadding);
  PlaceChild(txtCommand_, 0, y, width - buttonSize - gap, Scaled(kCommandListHeight));
  PlaceChild(cmdUp_, width - buttonSize, y, buttonSize, buttonSize);
  RECT combo = {};
  GetWindowRect(txtCommand_, &combo);
  y += (combo.bottom - combo.top) + gap;
  menuToolbarTop_ = y;
  if (captionShown_) {
    PlaceChild(menuCaption_, gap, y, width - 2 * gap, rowHeight_);
    y += rowHeight_;
  }
  y = actSmenu_->LayOut(y, width, font_, rowHeight_, dpi_);
  menuToolbarBottom_ = y;
  y += gap;
  int gridRight = PlaceBesideTabs(*menuTabs_, *flxSmenu_, y,
                                  std::max(0, static_cast<int>(picSmenu.bottom) - y), width);
  PlaceChild(cmdDown_, gridRight - buttonSize, picSmenu.bottom - buttonSize, buttonSize,
             buttonSize);
  // The scroll buttons stand in front of the screen-menu grid.
  SetWindowPos(cmdUp_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(cmdDown_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int ToolBoxWindow::Scaled(int length) const { return ScaleToDpi(length, dpi_); }

void ToolBoxWindow::RepaintGrids() {
  for (GridView* grid : {flxLayer_.get(), flxOption_.get(), flxSmenu_.get()}) {
    InvalidateRect(grid->Handle(), nullptr, FALSE);
  }
}

void ToolBoxWindow::Refresh() {
  for (GroupTabStrip* tabs : {tabs_.get(), menuTabs_.get()}) {
    InvalidateRect(tabs->Handle(), nullptr, TRUE);
  }
  RepaintGrids();
  // The menu may have scrolled or been resized: a page changed, ▲ or ▼, the wheel.
  RunGuarded([&] { menuActions_.OnScrolled(flxSmenu_->FirstRow(), flxSmenu_->LastRow()); });
}

void ToolBoxWindow::Guarded(const std::function<void()>& action) {
  ++runningActions_;
  RunGuarded(action);
  --runningActions_;
}

void ToolBoxWindow::RunAction(const std::function<void()>& action) {
  // A click that arrives while an action waits (a pause lets messages through) is not started
  // inside it: the outer action would go on with the menu changed under it. Nor while an editor
  // or the settings are open, which write what they hold when they close.
  if (runningActions_ > 0 || app_.DialogBusy) return;
  Guarded(action);
  // The action may have closed the window (the tray menu's tools).
  if (IsOpen()) Refresh();
}

void ToolBoxWindow::OnPromptTick() {
  if (runningActions_ > 0) return;
  // The option list repaints itself when it changes; besides it only the way back after a jump
  // changes what shows, so the window is not repainted ten times a second for nothing.
  std::string page = menu_.CurrentGroup();
  Guarded([&] { options_.OnTick(); });
  if (IsOpen() && menu_.CurrentGroup() != page) Refresh();
}

void ToolBoxWindow::PopBand(const std::string& band) {
  RunAction([&] {
    actions_.PrepareMenu(band);
    WinPopupMenu menu(palette_.Bar(), band);
    std::optional<MenuChoice> choice = menu.TrackAtCursor(Handle());
    if (!choice) return;
    if (const Tool* tool = palette_.Bar().ChosenTool(*choice)) {
      Tool chosen = *tool;  // the action may rebuild the band
      actions_.OnToolClick(choice->band, chosen);
    }
  });
}

void ToolBoxWindow::OnTabRightClick(const Tool& tab) {
  RunAction([&] {
    palette_.LayerChangeGroup(tab.name);
    actions_.PrepareMenu("PopupGroupMove");
  });
  PopBand("bndPopupTab");
}

void ToolBoxWindow::PostCancel() {
  if (app_.RemoteBody) app_.RemoteBody->acPostCommand("^C");
}

bool ToolBoxWindow::OnScreenMenuToolbar(HWND window, LPARAM screenPoint) const {
  if (actSmenu_->Holds(window)) return true;
  // From the keyboard the menu comes without a point.
  if (window != Handle() || screenPoint == -1) return false;
  POINT point = {GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
  ScreenToClient(Handle(), &point);
  return point.y >= menuToolbarTop_ && point.y < menuToolbarBottom_;
}

void ToolBoxWindow::OnCommand(int id, int notification) {
  if (std::optional<ToolButtonRow::Click> click = actLayer_->ClickOf(id)) {
    if (click->arrow) {
      PopBand(click->tool.subBand);
    } else {
      RunAction([&] { actions_.OnToolClick(kToolBand, click->tool); });
    }
  } else if (std::optional<ToolButtonRow::Click> menuClick = actSmenu_->ClickOf(id)) {
    RunAction([&] { menuActions_.OnToolClick(kToolBand, menuClick->tool); });
  } else if (id == txtCommand && notification == CBN_SELENDOK) {
    int index = static_cast<int>(SendMessageW(txtCommand_, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    std::wstring text(
        static_cast<size_t>(SendMessageW(txtCommand_, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    SendMessageW(txtCommand_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    RunAction([&] { toolBox_.OnCommandChosen(WideToUtf8(text)); });
  } else if (id == cmdUp) {
    RunAction([&] { toolBox_.ScrollUp(); });
  } else if (id == cmdDown) {
    RunAction([&] { toolBox_.ScrollDown(); });
  }
}

LRESULT CALLBACK ToolBoxWindow::CommandEditProcedure(HWND edit, UINT message, WPARAM wParam,
                                                     LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto* window = reinterpret_cast<ToolBoxWindow*>(self);
  bool handled = false;
  RunGuarded([&] {
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
      window->RunAction(
          [&] { window->toolBox_.OnCommandEntered(WindowText(window->txtCommand_)); });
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
    case WM_CONTEXTMENU:
      if (!OnScreenMenuToolbar(reinterpret_cast<HWND>(wParam), lParam)) break;
      RunAction([&] { menuActions_.OnToolbarRightClick(""); });
      return 0;
    case WM_TIMER:
      if (wParam == timHideCaption) {
        KillTimer(Handle(), timHideCaption);
        HideCaption();
      } else if (wParam == timGetPrompt) {
        OnPromptTick();
      }
      return 0;
    case WM_SIZE:
      LayOut();
      if (opened_ && wParam == SIZE_RESTORED) Align();
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) PostCancel();
      return 0;
    case WM_DPICHANGED:
      // Docked, the window takes no size the system suggests: its fonts and content width change
      // and it docks again, after the move that brought it here has ended (the docking itself may
      // be that move).
      dpi_ = HIWORD(wParam);
      PostMessageW(Handle(), kRefontMessage, 0, 0);
      return 0;
    case kRefontMessage:
      SetFontSize(points_);
      return 0;
    case WM_CLOSE:
      if (toolBox_.ConfirmUserClose()) Close();
      return 0;
    default:
      break;
  }
  return MessageWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace tolvane
