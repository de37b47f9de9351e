#include "batch/batch_script.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/path.h"
#include "base/text.h"
#include "macro/script_literal.h"
#include "platform/desktop.h"

namespace tolvane {
namespace {

constexpr char kLineEnd[] = "\r\n";

// The placeholders of the repeat block, all "$" and two letters.
using Placeholders = std::array<std::pair<std::string_view, std::string>, 7>;

Placeholders PlaceholdersFor(const std::string& drawing, const std::string& outputFolder,
                             std::size_t position, std::size_t count) {
  PathParts parts = SplitPath(drawing);
  return {{{"$FP", drawing},
           {"$FD", parts.folder},
           {"$FN", parts.baseName},
           {"$EX", parts.extension},
           {"$FS", outputFolder},
           {"$FC", std::to_string(count)},
           {"$FI", std::to_string(position)}}};
}

// Where a VBScript batch's text stands: code, inside a string literal, or in a comment. A literal
// and a comment end with their line.
class VbScriptPlace {
 public:
  void Pass(char c) {
    if (c == '\r' || c == '\n') {
      inLiteral_ = inComment_ = false;
      return;
    }
    if (inComment_) return;
    if (c == '"') {
      inLiteral_ = !inLiteral_;
    } else if (c == '\'' && !inLiteral_) {
      inComment_ = true;
    }
  }
  bool InLiteral() const { return inLiteral_; }

 private:
  bool inLiteral_ = false;
  bool inComment_ = false;
};

// The block with its placeholders filled in. Filled-in text is never scanned again, so a path
// that happens to hold "$FN" or "CLOSE" is written as it is; `closeToSemicolon` applies to the
// batch's own text only. In a VBScript batch, text filled in inside a string literal is escaped
// for it (a drawing's name may hold characters CP932 lacks).
std::string ExpandBlock(const std::string& block, const Placeholders& placeholders,
                        bool closeToSemicolon, bool vbscript) {
  std::string expanded;
  std::string literal;
  VbScriptPlace place;
  auto flushLiteral = [&] {
    expanded += closeToSemicolon ? Replace(literal, "CLOSE", ";") : literal;
    literal.clear();
  };
  for (std::size_t at = 0; at < block.size();) {
    auto found = std::find_if(placeholders.begin(), placeholders.end(), [&](const auto& entry) {
      return block.compare(at, entry.first.size(), entry.first) == 0;
    });
    if (found == placeholders.end()) {
      place.Pass(block[at]);
      literal += block[at++];
      continue;
    }
    flushLiteral();
    expanded += vbscript && place.InLiteral() ? InsideScriptLiteral(found->second) : found->second;
    at += found->first.size();
  }
  flushLiteral();
  return expanded;
}

// A piece that is not empty, ending in exactly one line end.
void AppendPiece(std::string& script, const std::string& piece) {
  if (piece.empty()) return;
  bool endsWithLineEnd = piece.ends_with(kLineEnd);
  script.append(piece, 0, piece.size() - (endsWithLineEnd ? 2 : 0)).append(kLineEnd);
}

}  // namespace

std::vector<std::string> SortedAsListBox(std::vector<std::string> texts, Desktop& desktop) {
  std::stable_sort(texts.begin(), texts.end(), [&](const std::string& a, const std::string& b) {
    return desktop.CompareText(a, b) < 0;
  });
  return texts;
}

bool NeedsOutputFolder(const BatchFile& batch) { return InStr(batch.repeat, "$FS") > 0; }

std::string ComposeBatchScript(const BatchFile& batch, const std::vector<std::string>& drawings,
                               const std::string& outputFolder) {
  std::string script;
  AppendPiece(script, batch.head);
  const std::vector<std::string>& ordered = drawings;
  for (std::size_t index = 0; index < ordered.size(); ++index) {
    bool last = index + 1 == ordered.size();
    Placeholders placeholders =
        PlaceholdersFor(ordered[index], outputFolder, index + 1, ordered.size());
    AppendPiece(script,
                ExpandBlock(batch.repeat, placeholders, last && !batch.vbscript, batch.vbscript));
  }
  AppendPiece(script, batch.tail);
  return script;
}

}  // namespace tolvane
