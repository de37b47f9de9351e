// The layer palette of a started program on the simulated machine, with the CAD linked, and a
// window that records what the palette asks of it.
#pragma once

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "toolbox/layer_actions.h"
#include "toolbox/layer_palette.h"

namespace tolvane::testing {

// Answers AskText with answer and EditEntry with editOk, and keeps the prompt timer's state in
// promptTimer. It logs each edit, reset and import call in calls, so a test can check which ran
// and in what order.
class RecordingLayerView : public LayerActionsView {
 public:
  std::optional<std::string> answer;
  bool editOk = false;
  // Starts true, so a test can see whether an action left the timer stopped.
  bool promptTimer = true;
  std::vector<std::string> calls;

  bool EditEntry(int row, int column) override {
    calls.push_back("EditEntry " + std::to_string(row) + "," + std::to_string(column));
    return editOk;
  }
  std::optional<std::string> AskText(const std::string&, const std::string&,
                                     const std::string&) override {
    return answer;
  }
  void SetPromptTimer(bool running) override { promptTimer = running; }
  bool PromptTimerRunning() override { return promptTimer; }
  void ResetMenuAndOptionRows() override { calls.push_back("ResetMenuAndOptionRows"); }
  void ResizeForm() override {}
  void ImportCurrentLayer() override { calls.push_back("ImportCurrentLayer"); }
  void ImportAllLayers() override { calls.push_back("ImportAllLayers"); }
};

class LayerFixture : public ::testing::Test {
 protected:
  // scenario_ is declared before palette_ and actions_, so it is built first and Program() can be
  // handed to them. The program and the CAD are started and one simulation step runs before the
  // palette loads its file and the action bands are built.
  LayerFixture() : palette_(scenario_.Program()), actions_(scenario_.Program(), palette_, view_) {
    scenario_.StartProgram();
    scenario_.StartCad();
    scenario_.Run(1);
    palette_.Load();
    actions_.BuildBands();
  }

  App& Program() { return scenario_.Program(); }
  sim::SimCad& Cad() { return scenario_.Cad(); }
  GridModel& Grid() { return palette_.Grid(); }
  // The grid's current column is the column of the shown group: 3 for the first group.
  int Group() { return Grid().Column(); }
  void SetSlot(int row, const std::string& name, const std::string& properties = kBlankLayerEntry) {
    Grid().SetText(row, Group(), name);
    Grid().SetData(row, Group(), properties);
  }
  // Clicks a tool by name on a band, the way the palette's toolbar reports it.
  void Tool(const char* band, const char* name) {
    actions_.OnToolClick(band, *palette_.Bar().GetBand(band).FindTool(name));
  }
  void AnswerNextMessage(int answer) { scenario_.Sim().ui.ScriptAnswer(answer); }
  const std::vector<sim::ShownBox>& Shown() { return scenario_.Sim().ui.Shown(); }

  CadScenario scenario_;
  RecordingLayerView view_;
  LayerPalette palette_;
  LayerActions actions_;
};

}  // namespace tolvane::testing
