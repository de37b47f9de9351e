// The settings dialogs' windows as the tests play them: file dialogs and the import dialog answer
// as told, a popped-up menu takes the told tool, and every request is kept.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/properties.h"

namespace tolvane::testing {

class FakePropertiesView : public PropertiesView {
 public:
  // Answers in turn; cancelled once they run out.
  std::deque<std::string> files;
  std::optional<ImportChoice> tables;
  // The index of the tool chosen from a popped-up menu; dismissed when empty.
  std::optional<std::size_t> menuChoice;

  std::vector<FileRequest> fileRequests;
  // Hide, Show, ChooseFile, ChooseTables and PopUpMenu, in order.
  std::vector<std::string> calls;
  // The captions of the last popped-up band.
  std::vector<std::string> popped;

  std::optional<std::string> ChooseFile(const FileRequest& request) override {
    calls.push_back("ChooseFile");
    fileRequests.push_back(request);
    if (files.empty()) return std::nullopt;
    std::string file = files.front();
    files.pop_front();
    return file;
  }
  std::optional<ImportChoice> ChooseTables() override {
    calls.push_back("ChooseTables");
    return tables;
  }
  void Hide() override { calls.push_back("Hide"); }
  void Show() override { calls.push_back("Show"); }
  std::optional<MenuChoice> PopUpMenu(const MenuBar& bar, const std::string& band) override {
    calls.push_back("PopUpMenu " + band);
    popped.clear();
    if (const Band* shown = bar.FindBand(band)) {
      for (const Tool& tool : shown->Tools()) popped.push_back(tool.caption);
    }
    if (!menuChoice) return std::nullopt;
    return MenuChoice{band, *menuChoice};
  }
};

}  // namespace tolvane::testing
