// The script a batch writes for the dropped drawings: the head once, the repeat block once for
// every drawing with its placeholders filled in, then the tail.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_file.h"

namespace tolvane {

class Desktop;

// Texts in the order a sorted list box keeps them: the system's order, letter case ignored.
std::vector<std::string> SortedAsListBox(std::vector<std::string> texts, Desktop& desktop);

// True when the repeat block names the output folder ("$FS"), which the user then chooses.
bool NeedsOutputFolder(const BatchFile& batch);

// The generated text for `drawings` (full paths, in list-box order, see SortedAsListBox);
// `outputFolder` ends in "\" or is empty. In a CAD script the last drawing's block has every "CLOSE" turned into ";".
std::string ComposeBatchScript(const BatchFile& batch, const std::vector<std::string>& drawings,
                               const std::string& outputFolder);

}  // namespace tolvane
