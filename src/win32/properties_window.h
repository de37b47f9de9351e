// frmProperties "設定": the settings on four tabs (mouse, keyboard, both, files and other), with
// the frames that follow their check boxes, the "制御文字" buttons, the dead-zone previews at
// real size, the CAD executable's browser, the import of old settings and the key-map learning.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/properties.h"
#include "win32/dead_zone_preview.h"
#include "win32/modal_dialog.h"
#include "win32/windows_api.h"

namespace tolvane {

struct App;

class PropertiesWindow : public ModalDialog, public PropertiesView {
 public:
  // Opens on `tab` (counted from 0).
  PropertiesWindow(App& app, int tab);
  ~PropertiesWindow() override;

  // Shows the dialog modally over `owner`; IDOK once the settings were taken and written.
  int Run(HWND owner);

  // The control that edits a key (kPropertyControls' names), and the tab control.
  HWND Box(std::string_view control) const;
  HWND Tabs() const { return tabMain_; }

  std::optional<std::string> ChooseFile(const FileRequest& request) override;
  std::optional<ImportChoice> ChooseTables() override;
  void Hide() override;
  void Show() override;
  std::optional<MenuChoice> PopUpMenu(const MenuBar& bar, const std::string& band) override;

 private:
  static LRESULT CALLBACK TabNotifications(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR self);

  // The controls of each tab; a frame's controls are also kept under its name.
  void BuildMouseTab();
  void BuildKeyboardTab();
  void BuildBothTab();
  void BuildFilesTab();
  HWND Add(const wchar_t* className, const std::string& text, DWORD style, int x, int y, int width,
           int height, int id = 0);
  HWND AddBox(const char* control, const std::string& caption, int x, int y, int width,
              int height = 22);
  void AddLabelledBox(const char* label, const char* control, int y, int width,
                      const char* unit = nullptr);
  void AddControlCharButton(int index, int y);
  void BeginFrame(const char* frame, const std::string& caption, int y, int height);
  std::unique_ptr<DeadZonePreview> AddPreview(int y);

  void OnCommand(int id, int notification) override;
  void ShowPage(int tab);
  void ShowValues();
  void CollectValues();
  void ShowValue(std::string_view control);
  void ShowDependents();
  void ShowChordCaptions();
  void ShowDeadZone(std::string_view control);
  // The preview of a dead-zone box; nullptr for any other control.
  DeadZonePreview* PreviewOf(std::string_view control) const;

  App& app_;
  Properties properties_;
  HWND tabMain_ = nullptr;
  std::array<HWND, kPropertyControlCount> boxes_{};
  std::array<std::vector<HWND>, kPropertiesTabs> pages_;
  std::map<std::string, std::vector<HWND>, std::less<>> frames_;
  int page_ = 0;
  std::vector<HWND>* frame_ = nullptr;
  std::unique_ptr<DeadZonePreview> picMouseGestureSensitive_;
  std::unique_ptr<DeadZonePreview> picDragGestureSensitive_;
};

}  // namespace tolvane
