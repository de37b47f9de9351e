// The program linked to a running CAD on the simulated machine, its hook on the CAD's thread,
// with the settings a test gives.
#pragma once

#include <gtest/gtest.h>

#include "common/cad_scenario.h"

namespace tolvane::testing {

class LinkedScenario : public ::testing::Test {
 protected:
  // Starts the program with these properties and tables, starts the CAD and links to it.
  void Start(const std::string& common) {
    scenario_.Machine().WriteText(kCommonIni, "[Properties]\r\nTvSearchAcadInterval=1000\r\n" + common);
    ASSERT_TRUE(scenario_.StartProgram());
    scenario_.StartCad();
    scenario_.Run(1);
    ASSERT_NE(Program().CadMainWindow, 0u);
    // Past the first half second, so that a shake's lock-out from time 0 has passed.
    scenario_.Sim().clock.Spend(1000);
  }

  App& Program() { return scenario_.Program(); }
  sim::SimCad& Cad() { return scenario_.Cad(); }
  sim::SimHost& Sim() { return scenario_.Sim(); }
  std::string Line() { return scenario_.CommandLine(); }

  CadScenario scenario_;
};

}  // namespace tolvane::testing
