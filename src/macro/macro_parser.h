// The command-string language: pieces of text and $-functions, their arguments, and the messages
// that reject a malformed command before anything of it runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct MacroPiece {
  // A text piece's literal text, or a function's upper-cased name without "$".
  std::string Text;
  // A function's raw text between its parentheses, quotes included; empty for text.
  std::string Arguments;
  bool IsFunction = false;
};

// Shows a message of the interpreter: its text and the title it goes under.
using MacroMessage = std::function<void(const std::string& text, const std::string& title)>;

// Title of the argument messages, whatever the program's title.
inline constexpr char kArgumentMessageTitle[] = "Tolvane";

// 1-based position of the first `character` at or after `start` outside double quotes (quotes
// counted from `start`); 0 when there is none.
long FindUnquoted(std::string_view text, long start, std::string_view character);
// Position of the ")" closing an argument list whose "(" stands just before `start`; 0 if none.
long FindClosingParenthesis(std::string_view text, long start);

// The arguments of one function, split at the commas outside quotes and kept verbatim.
class MacroArguments {
 public:
  void SplitArguments(std::string_view argumentText);
  long Count() const { return static_cast<long>(list_.size()); }
  // Argument `index` (from 1) without its double quotes; valid after a successful CheckArgument.
  const std::string& operator[](long index) const { return list_[index - 1]; }
  // Validates argument `index` of function `name` and removes its quotes; shows the message
  // and answers false when it is missing or, if it must be, not quoted.
  bool CheckArgument(long index, const std::string& name, bool mustBeQuoted,
                     const MacroMessage& show);

 private:
  std::vector<std::string> list_;
};

struct ParsedMacro {
  std::vector<MacroPiece> pieces;
  // A $GETVAR of "CLAYER" stands somewhere: the script reads the layer before anything else.
  bool layerCaptured = false;
};

// Splits a command holding "$" into pieces; shows the message and gives nothing when a function
// is malformed or unknown. `title` is the program's message title.
std::optional<ParsedMacro> ParseMacro(const std::string& command, const std::string& title,
                                      const MacroMessage& show);

}  // namespace tolvane
