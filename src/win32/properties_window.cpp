/*
 * Builds the settings dialog as a tab control with four pages of controls. Each control is filed
 * in the list of the page being built and, inside a frame, in that frame's list; each setting box
 * gets the id kBoxId plus its index in kPropertyControls. Values move between the boxes and
 * properties_ through ShowValue and CollectValues. Check-box clicks refresh the dependent
 * controls' enabled state and the two chord captions, and edits of a dead-zone box refresh its
 * preview. A subclass on the dialog catches tab changes and shows only the selected page's
 * controls.
 */
#include "win32/properties_window.h"

#include <commctrl.h>

#include "core/app.h"
#include "win32/child_controls.h"
#include "win32/file_open_dialog.h"
#include "win32/inport_window.h"
#include "win32/wide_text.h"
#include "win32/win_handle.h"
#include "win32/win_popup_menu.h"

namespace tolvane {
namespace {

constexpr int kWidth = 660;
constexpr int kHeight = 500;
constexpr int kTabsBottom = 456;
constexpr int kLeft = 20;
constexpr int kFrameWidth = 620;
constexpr int kLabelLeft = 32;
constexpr int kLabelWidth = 150;
constexpr int kBoxLeft = 186;
constexpr int kCommandWidth = 250;
constexpr int kNumberWidth = 70;
constexpr int kButtonLeft = 442;
constexpr int kPreviewLeft = 530;
constexpr int kPreviewSize = 98;
constexpr int kCheckWidth = 600;
constexpr int kRow = 28;

// The controls, by the names the window's layout gives them (the settings' boxes: kBoxId + their
// index in kPropertyControls).
constexpr int kBoxId = 100;
constexpr int cmdCtrlChar = 200;  // + index 0 to 6
constexpr int cmdReference = 300;
constexpr int cmdInportIni = 301;
constexpr int cmdKeyMap = 302;
constexpr int txtActDragRightDown = 303;
constexpr int cmdOK = IDOK;
constexpr int cmdCancel = IDCANCEL;
constexpr UINT_PTR kTabSubclass = 1;
constexpr UINT_PTR kCaretSubclass = 2;

constexpr DWORD kTabStop = WS_TABSTOP;
constexpr char kFixedDragCommand[] = "'ZOOM W ";
constexpr std::array<const char*, kPropertiesTabs> kTabCaptions = {
    "マウス", "キーボード", "マウス＋キーボード", "ファイル・その他"};

// A command or number box takes the focus with the caret after its text, not with it selected.
LRESULT CALLBACK CaretAtEnd(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR) {
  switch (message) {
    case WM_GETDLGCODE:
      // Clearing DLGC_HASSETSEL keeps the dialog manager from selecting the whole text when Tab
      // brings the focus here.
      return DefSubclassProc(box, message, wParam, lParam) & ~DLGC_HASSETSEL;
    case WM_SETFOCUS: {
      // The default handling runs first, so the caret placed afterwards is the one that stays.
      LRESULT result = DefSubclassProc(box, message, wParam, lParam);
      int length = GetWindowTextLengthW(box);
      // Equal start and end give an empty selection, which is the caret after the last character.
      SendMessageW(box, EM_SETSEL, length, length);
      return result;
    }
    case WM_NCDESTROY:
      // The subclass removes itself as the box is destroyed, so no other code has to undo it.
      RemoveWindowSubclass(box, CaretAtEnd, kCaretSubclass);
      break;
  }
  return DefSubclassProc(box, message, wParam, lParam);
}

bool Checked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

}  // namespace

PropertiesWindow::PropertiesWindow(App& app, int tab)
    : ModalDialog(L"Tolvane.frmProperties", "設定", kWidth, kHeight),
      app_(app),
      properties_(app, *this, tab) {
  // The tab control class has to be registered before the first tab control is created.
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  tabMain_ = AddControl(WC_TABCONTROLW, "", WS_CLIPSIBLINGS | kTabStop, 8, 8, kWidth - 16,
                        kTabsBottom - 8);
  for (int index = 0; index < kPropertiesTabs; ++index) {
    std::wstring caption = Utf8ToWide(kTabCaptions[index]);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(tabMain_, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
  }
  // The pages' own background, whatever colour the tab control gives its inside.
  RECT page = {8, 8, kWidth - 8, kTabsBottom};
  // With FALSE, TCM_ADJUSTRECT shrinks the control's outer rectangle to its display area, so the
  // backdrop covers exactly the page area below the tabs.
  SendMessageW(tabMain_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  // Made with AddControl rather than Add, so the backdrop belongs to no page and ShowPage leaves
  // it shown for every tab.
  HWND backdrop = AddControl(L"STATIC", "", WS_CLIPSIBLINGS, page.left, page.top,
                             page.right - page.left, page.bottom - page.top);
  BuildMouseTab();
  BuildKeyboardTab();
  BuildBothTab();
  BuildFilesTab();
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | kTabStop, kWidth - 184, kTabsBottom + 10, 80, 26,
             cmdOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | kTabStop, kWidth - 96, kTabsBottom + 10, 88,
             26, cmdCancel);
  // Behind the pages' controls, which they frame.
  for (HWND behind : {backdrop, tabMain_}) {
    // Sent to the bottom only after every page control exists, so both lie beneath all the
    // controls they frame.
    SetWindowPos(behind, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // `this` travels as reference data. The destructor removes the subclass while the window still
  // exists, so the procedure never sees a destroyed object.
  SetWindowSubclass(Handle(), TabNotifications, kTabSubclass, reinterpret_cast<DWORD_PTR>(this));

  // Initial state in order: boxes filled from properties_, enabled states and chord captions
  // derived from it, then only the starting tab's page shown.
  ShowValues();
  ShowDependents();
  ShowChordCaptions();
  // Setting the selection this way sends no TCN_SELCHANGE, so the page is shown directly.
  SendMessageW(tabMain_, TCM_SETCURSEL, properties_.Tab(), 0);
  ShowPage(properties_.Tab());
}

PropertiesWindow::~PropertiesWindow() {
  RemoveWindowSubclass(Handle(), TabNotifications, kTabSubclass);
}

void PropertiesWindow::BuildMouseTab() {
  // page_ decides which page list Add files the following controls under.
  page_ = 0;
  AddBox("chkUseMouseGesture", "マウスジェスチャーを使用する", kLeft, 42, kCheckWidth, 20);
  BeginFrame("fraMouseGesture", "", 64, 142);
  AddLabelledBox("左右に振った時の動作", "txtActMouseShakeHorizental", 80, kCommandWidth);
  AddControlCharButton(0, 80);
  AddLabelledBox("上下に振った時の動作", "txtActMouseShakeVertical", 80 + kRow, kCommandWidth);
  AddControlCharButton(1, 80 + kRow);
  AddLabelledBox("ジェスチャーの有効時間", "txtMouseGestureTime", 80 + 2 * kRow, kNumberWidth,
                 "ミリ秒");
  AddLabelledBox("ジェスチャー不感帯", "txtMouseGestureSensitive", 80 + 3 * kRow, kNumberWidth,
                 "ピクセル(半径)");
  picMouseGestureSensitive_ = AddPreview(74);

  AddBox("chkUseDragGesture", "ドラッグジェスチャーを使用する", kLeft, 214, kCheckWidth, 20);
  BeginFrame("fraDragGesture", "", 236, 190);
  AddLabelledBox("左上の動作", "txtActDragLeftUp", 252, kCommandWidth);
  AddControlCharButton(2, 252);
  AddLabelledBox("左下の動作", "txtActDragLeftDown", 252 + kRow, kCommandWidth);
  AddControlCharButton(3, 252 + kRow);
  AddLabelledBox("右上の動作", "txtActDragRightUp", 252 + 2 * kRow, kCommandWidth);
  AddControlCharButton(4, 252 + 2 * kRow);
  Add(L"STATIC", "右下の動作(変更不可)", SS_LEFT, kLabelLeft, 255 + 3 * kRow, kLabelWidth, 18);
  // Shown, never stored.
  Add(L"EDIT", kFixedDragCommand, WS_BORDER | ES_READONLY, kBoxLeft, 252 + 3 * kRow, kCommandWidth,
      22, txtActDragRightDown);
  AddLabelledBox("ジェスチャー不感帯", "txtDragGestureSensitive", 252 + 4 * kRow, kNumberWidth,
                 "ピクセル(半径)");
  AddBox("chkSwapDragButton", "ドラッグジェスチャーを右ボタンで行う", kLabelLeft, 254 + 5 * kRow,
         400, 20);
  picDragGestureSensitive_ = AddPreview(246);
  // Controls after this belong to no frame, so the pop-up check box is not enabled or disabled
  // together with the drag gesture frame.
  frame_ = nullptr;

  // The caption is left empty; ShowChordCaptions fills it from properties_, as it does for
  // chkUseShortCmd.
  AddBox("chkUsePopupMenu", "", kLeft, 430, kCheckWidth, 20);
}

void PropertiesWindow::BuildKeyboardTab() {
  page_ = 1;
  AddBox("chkUseSurgeKey", "サージキー(状況依存型キーボードショートカット)を使用する", kLeft, 42,
         kCheckWidth, 20);
  AddBox("chkUseAutoNarrow",
         "自動IME無視(コマンド待ちや座標指示中はIME(漢字入力)を無視する機能)を使用する", kLeft, 68,
         kCheckWidth, 20);
  AddBox("chkUseCmdlineCalc", "コマンドライン計算を使用する", kLeft, 94, kCheckWidth, 20);
  AddBox("chkCmdlineCalcOpt",
         "一旦無効な入力で改行させてから計算結果を記入する(通常は計算式をBackSpaceで消して記入)",
         kLeft + 20, 118, kCheckWidth - 20, 20);
  AddBox("chkUseKeyClick", "Ctrl/Shiftキークリックを使用する", kLeft, 150, kCheckWidth, 20);
  BeginFrame("fraKeyClick", "", 172, 100);
  AddLabelledBox("Ctrlキークリックの動作", "txtKeyClickCtrl", 188, kCommandWidth);
  AddControlCharButton(6, 188);
  AddLabelledBox("Shiftキークリックの動作", "txtKeyClickShift", 188 + kRow, kCommandWidth);
  AddControlCharButton(5, 188 + kRow);
  AddLabelledBox("クリックを有効にする時間", "txtKeyClickTime", 188 + 2 * kRow, kNumberWidth,
                 "ミリ秒");
  BeginFrame("fraKeyMap", "キーマッピング", 284, 66);
  Add(L"BUTTON", "キーマッピングの実行...", BS_PUSHBUTTON | kTabStop, kLabelLeft, 308, 200, 26,
      cmdKeyMap);
  frame_ = nullptr;
}

void PropertiesWindow::BuildBothTab() {
  page_ = 2;
  AddBox("chkUseExplicitOrtho", "明示的直交指示を使用する", kLeft, 42, kCheckWidth, 20);
  AddBox("chkUseShortCmd", "", kLeft, 68, kCheckWidth, 20);
}

void PropertiesWindow::BuildFilesTab() {
  page_ = 3;
  BeginFrame("fraPath", "AutoCAD実行ファイル(ACLT.EXEまたはACAD.EXE)のパス", 40, 92);
  AddBox("txtAcadExePath", "", kLabelLeft, 64, 500);
  Add(L"BUTTON", "参照...", BS_PUSHBUTTON | kTabStop, 540, 63, 88, 24, cmdReference);
  Add(L"STATIC", "※空白の場合は、毎回自動的に検索します。", SS_LEFT, kLabelLeft, 98, 590, 18);
  BeginFrame("fraInport", "その他", 144, 100);
  AddBox("chkAutoSyncAcad", "AutoCADを自動的に起動し、AutoCAD終了と同時にTolvaneも終了する",
         kLabelLeft, 168, 590, 20);
  Add(L"BUTTON", "旧設定ファイル(Tolvane.ini)のインポート...", BS_PUSHBUTTON | kTabStop, kLabelLeft,
      202, 300, 26, cmdInportIni);
  frame_ = nullptr;
}

HWND PropertiesWindow::Add(const wchar_t* className, const std::string& text, DWORD style, int x,
                           int y, int width, int height, int id) {
  HWND control = AddControl(className, text, style, x, y, width, height, id);
  // Every control goes to the list of the page being built, which ShowPage shows or hides as a
  // whole.
  pages_[page_].push_back(control);
  // frame_ is set from BeginFrame until the next BeginFrame or reset. ShowDependents enables or
  // disables its controls together.
  if (frame_) frame_->push_back(control);
  return control;
}

HWND PropertiesWindow::AddBox(const char* control, const std::string& caption, int x, int y,
                              int width, int height) {
  // The id comes from the index: index 5 gives id 105, and OnCommand subtracts kBoxId to find the
  // setting again.
  int index = PropertyControlIndex(control);
  bool checkBox = kPropertyControls[index].kind == PropertyControlKind::CheckBox;
  HWND box = checkBox ? Add(L"BUTTON", caption, BS_AUTOCHECKBOX | kTabStop, x, y, width, height,
                            kBoxId + index)
                      : Add(L"EDIT", caption, WS_BORDER | ES_AUTOHSCROLL | kTabStop, x, y, width,
                            height, kBoxId + index);
  // Only command and number boxes get the caret subclass; check boxes have no text to place a
  // caret in.
  if (kPropertyControls[index].kind == PropertyControlKind::CommandBox ||
      kPropertyControls[index].kind == PropertyControlKind::NumberBox) {
    SetWindowSubclass(box, CaretAtEnd, kCaretSubclass, 0);
  }
  // boxes_ is indexed like kPropertyControls, and CollectValues and ShowValues read every index,
  // so each setting needs a box built here.
  boxes_[index] = box;
  return box;
}

void PropertiesWindow::AddLabelledBox(const char* label, const char* control, int y, int width,
                                      const char* unit) {
  Add(L"STATIC", label, SS_LEFT, kLabelLeft, y + 3, kLabelWidth, 18);
  AddBox(control, "", kBoxLeft, y, width);
  // The unit goes 6 pixels right of the box: a 70-wide number box at 186 puts it at 262.
  if (unit) Add(L"STATIC", unit, SS_LEFT, kBoxLeft + width + 6, y + 3, 120, 18);
}

void PropertiesWindow::AddControlCharButton(int index, int y) {
  Add(L"BUTTON", "制御文字", BS_PUSHBUTTON | kTabStop, kButtonLeft, y - 1, 76, 24,
      cmdCtrlChar + index);
}

void PropertiesWindow::BeginFrame(const char* frame, const std::string& caption, int y,
                                  int height) {
  // Cleared first, so the group box is not filed under the previous frame; it is then filed as the
  // first control of its own frame.
  frame_ = nullptr;
  HWND box = Add(L"BUTTON", caption, BS_GROUPBOX, kLeft, y, kFrameWidth, height);
  // The list is created on first use of the name, and ShowDependents looks it up by the same name.
  frame_ = &frames_[frame];
  frame_->push_back(box);
}

// Needs an open frame, because frame_ is dereferenced below.
std::unique_ptr<DeadZonePreview> PropertiesWindow::AddPreview(int y) {
  Add(L"STATIC", "不感帯プレビュー", SS_CENTER, kPreviewLeft - 4, y + 4, kPreviewSize + 8, 18);
  auto preview = std::make_unique<DeadZonePreview>(Handle());
  // Placed with PlaceControl, so the preview keeps its place on DPI changes, but it must be filed
  // under page and frame by hand.
  PlaceControl(preview->Handle(), kPreviewLeft, y + 24, kPreviewSize, kPreviewSize);
  pages_[page_].push_back(preview->Handle());
  frame_->push_back(preview->Handle());
  return preview;
}

HWND PropertiesWindow::Box(std::string_view control) const {
  return boxes_[PropertyControlIndex(control)];
}

// The CAD's main window matters only when there is no usable owner, as the monitor to centre on.
int PropertiesWindow::Run(HWND owner) { return RunModal(owner, ToHwnd(app_.CadMainWindow)); }

LRESULT CALLBACK PropertiesWindow::TabNotifications(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto* dialog = reinterpret_cast<PropertiesWindow*>(self);
  if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the tab control's selection change is acted on; every message, this one included,
    // continues to the dialog's own procedure.
    if (header->hwndFrom == dialog->tabMain_ && header->code == TCN_SELCHANGE) {
      dialog->ShowPage(static_cast<int>(SendMessageW(dialog->tabMain_, TCM_GETCURSEL, 0, 0)));
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

void PropertiesWindow::ShowPage(int tab) {
  for (int page = 0; page < kPropertiesTabs; ++page) {
    // Hiding works by page list, so the backdrop, the tab control and the OK and Cancel buttons,
    // which are in none, stay on every page.
    for (HWND control : pages_[page]) ShowWindow(control, page == tab ? SW_SHOW : SW_HIDE);
  }
}

void PropertiesWindow::ShowValues() {
  for (const PropertyControl& control : kPropertyControls) ShowValue(control.name);
}

void PropertiesWindow::ShowValue(std::string_view control) {
  HWND box = Box(control);
  const std::string& value = properties_.Value(control);
  if (kPropertyControls[PropertyControlIndex(control)].kind == PropertyControlKind::CheckBox) {
    // A check box is checked only when its stored text equals CheckBoxValue(true); any other text,
    // an empty one included, unchecks it.
    SendMessageW(box, BM_SETCHECK, value == CheckBoxValue(true) ? BST_CHECKED : BST_UNCHECKED, 0);
  } else {
    SetText(box, value);
  }
}

void PropertiesWindow::CollectValues() {
  for (int index = 0; index < kPropertyControlCount; ++index) {
    bool checkBox = kPropertyControls[index].kind == PropertyControlKind::CheckBox;
    // Every setting is read back from its box, so a value changed in properties_ since the last
    // ShowValue is replaced by what the box shows.
    properties_.Values()[index] =
        checkBox ? CheckBoxValue(Checked(boxes_[index])) : WindowText(boxes_[index]);
  }
}

void PropertiesWindow::ShowDependents() {
  for (const DependentControl& dependent : kDependentControls) {
    bool enabled = properties_.Enabled(dependent);
    auto frame = frames_.find(dependent.control);
    // A dependent names either a frame, whose controls (its group box included) switch together,
    // or a single box of that name.
    if (frame == frames_.end()) {
      EnableWindow(Box(dependent.control), enabled);
      continue;
    }
    for (HWND control : frame->second) EnableWindow(control, enabled);
  }
}

void PropertiesWindow::ShowChordCaptions() {
  SetText(Box("chkUsePopupMenu"), properties_.PopupMenuCaption());
  SetText(Box("chkUseShortCmd"), properties_.ShortCmdCaption());
}

void PropertiesWindow::ShowDeadZone(std::string_view control) {
  HWND box = Box(control);
  std::string& value = properties_.Value(control);
  // The typed text goes to properties_ first, because ChangeDeadZone works on the stored value and
  // may rewrite it.
  value = WindowText(box);
  CircleSize size = properties_.ChangeDeadZone(control);
  // Only a rewritten value is written back; the caret then goes to the end so typing continues
  // after it.
  if (WindowText(box) != value) {
    SetText(box, value);
    int length = GetWindowTextLengthW(box);
    SendMessageW(box, EM_SETSEL, length, length);
  }
  // The size is divided by twips per pixel to give the preview's pixels, e.g. 150 at 15 twips per
  // pixel is 10.
  PreviewOf(control)->SetCircle(size.width / app_.TwipsPerPixelX,
                                size.height / app_.TwipsPerPixelY);
}

DeadZonePreview* PropertiesWindow::PreviewOf(std::string_view control) const {
  if (control == "txtMouseGestureSensitive") return picMouseGestureSensitive_.get();
  if (control == "txtDragGestureSensitive") return picDragGestureSensitive_.get();
  // Any other control has no preview; OnCommand tests for this before calling ShowDeadZone.
  return nullptr;
}

void PropertiesWindow::OnCommand(int id, int notification) {
  if (id >= kBoxId && id < kBoxId + kPropertyControlCount) {
    const PropertyControl& control = kPropertyControls[id - kBoxId];
    // A click changes the stored value at once, because ShowDependents and ShowChordCaptions read
    // properties_, not the boxes.
    if (control.kind == PropertyControlKind::CheckBox && notification == BN_CLICKED) {
      properties_.Value(control.name) = CheckBoxValue(Checked(boxes_[id - kBoxId]));
      ShowDependents();
      ShowChordCaptions();
    } else if (notification == EN_CHANGE && PreviewOf(control.name)) {
      ShowDeadZone(control.name);
    }
    return;
  }
  if (id >= cmdCtrlChar && id < cmdCtrlChar + kControlCharButtons) {
    // The boxes are collected first so properties_ sees their current text; the box it names is
    // refreshed and focused.
    CollectValues();
    if (std::optional<std::string> target = properties_.PickControlChar(id - cmdCtrlChar)) {
      ShowValue(*target);
      SetFocus(Box(*target));
    }
    return;
  }
  switch (id) {
    case cmdReference:
      // The path box's text is collected before browsing and shown again after, whether or not a
      // file was chosen.
      CollectValues();
      properties_.BrowseExecutable();
      ShowValue("txtAcadExePath");
      return;
    case cmdInportIni:
      properties_.ImportOldSettings();
      return;
    case cmdKeyMap:
      properties_.LearnKeyMap();
      return;
    case cmdOK:
      CollectValues();
      // When properties_ refuses the values, the dialog stays open with what was typed.
      if (properties_.Ok()) EndDialog(IDOK);
      return;
  }
  // Anything else, Cancel among them, goes to the base, which ends the dialog on IDCANCEL.
  ModalDialog::OnCommand(id, notification);
}

std::optional<std::string> PropertiesWindow::ChooseFile(const FileRequest& request) {
  return ChooseOpenFile(Handle(), request);
}

std::optional<ImportChoice> PropertiesWindow::ChooseTables() {
  // The table chooser is a modal window of its own, run with a null owner.
  InportWindow window(app_);
  return window.Run(nullptr);
}

void PropertiesWindow::Hide() { ShowWindow(Handle(), SW_HIDE); }

void PropertiesWindow::Show() { ShowWindow(Handle(), SW_SHOW); }

std::optional<MenuChoice> PropertiesWindow::PopUpMenu(const MenuBar& bar, const std::string& band) {
  return WinPopupMenu(bar, band).TrackAtCursor(Handle());
}

}  // namespace tolvane
