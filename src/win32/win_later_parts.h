// The other subsystems' steps as the Windows host has them so far.
#pragma once

#include "core/later_parts.h"

namespace tolvane {

class WinLaterParts : public LaterParts {
 public:
  void RunKeyMapLearning(App& app) override;
};

}  // namespace tolvane
