#include "macro/script_writer.h"

#include <array>
#include <charconv>

#include "base/codepage.h"
#include "base/number.h"
#include "base/text.h"
#include "cadlink/prompt_list.h"
#include "core/app.h"
#include "core/file_troubles.h"
#include "macro/script_literal.h"
#include "macro/script_variable.h"
#include "macro/shell_runner.h"

namespace tolvane {
namespace {

constexpr char kConnectLine[] = "Set Acad = CreateObject(\"Halyard.Body\")";
constexpr char kLayerVariable[] = "CLAYER";
constexpr char kCaseMismatchMessage[] =
    "埋め込みスクリプト $CASE の第1引数と第2引数のリスト項目数が一致しません。";
// More passes than this are a slip of the keyboard, not a drawing step (and "9e993" would be
// written as "inf").
constexpr double kMostLoopPasses = 32767;
constexpr char kTooManyPassesMessage[] =
    "埋め込みスクリプト $FOR の第1 引数は32767以下の数値でなければいけません。";

// One call of the component; a False answer ends the script there.
std::string Step(const std::string& call) {
  return "If Not Acad." + call + " Then WScript.Quit";
}

// Reads a system variable into its script variable.
std::string ReadVariable(const std::string& name) {
  return Step("acGetVar(" + ScriptString(name) + "," + ScriptVariableFor(name) + ",True)");
}

// A loop count in its shortest decimal form ("3", "2.5"), never in exponent notation. A count
// below 1 runs no pass and is written as 0.
std::string DecimalText(double value) {
  if (value < 1) return "0";
  std::array<char, 400> buffer;  // room for the longest double in fixed notation
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

class ScriptTranslator {
 public:
  ScriptTranslator(const std::string& commonFolder, const MacroMessage& show,
                   const std::string& title)
      : commonFolder_(commonFolder), show_(show), title_(title) {}

  // False when the piece is rejected; its message has been shown.
  bool Add(const MacroPiece& piece) {
    if (!piece.IsFunction) {
      Write(Step("acPostCommand(" + ScriptString(piece.Text) + ")"));
      return true;
    }
    return AddFunction(piece.Text, piece.Arguments);
  }

  void Write(std::string line) { lines_.push_back(std::move(line)); }
  std::vector<std::string> TakeLines() { return std::move(lines_); }

 private:
  bool AddFunction(const std::string& name, const std::string& argumentText) {
    if (name == "ENTER") {
      Write(Step("acPostEnter()"));
      return true;
    }
    if (name == "NEXT") {
      Write("Next");
      return true;
    }
    // $CALL acts only as the whole command; inside a script it does nothing.
    if (name == "CALL") return true;

    arguments_.SplitArguments(argumentText);
    bool isLoop = name == "FOR";
    if (!arguments_.CheckArgument(1, name, !isLoop, show_)) return false;
    const std::string& argument = arguments_[1];
    if (isLoop) return AddLoop(Val(argument));
    if (name == "SENDKEYS") {
      Write(Step("acActivate()"));
      Write(Step("vbSendKeys(" + ScriptString(argument) + ")"));
    } else if (name == "GETVAR") {
      AddGetVar(UCase(argument));
    } else if (name == "OPEN") {
      Write(Step("shOpen(" + ScriptString(commonFolder_ + argument) + ")"));
    } else if (name == "CLAYER") {
      Write(Step("acSetCLayer(" + ScriptString(argument) + ")"));
    } else if (name == "WAIT") {
      WaitForPrompt(argument);
    } else if (name == "CASE") {
      return AddCase();
    }
    return true;
  }

  // The loops of a command are named in order, nested or not.
  bool AddLoop(double passes) {
    if (!(passes <= kMostLoopPasses)) {
      show_(kTooManyPassesMessage, kArgumentMessageTitle);
      return false;
    }
    Write("For " + LoopVariable(loopCount_++) + "=1 To " + DecimalText(passes));
    return true;
  }

  void AddGetVar(const std::string& name) {
    // The current layer was read at the start of the script, before any step could change it.
    if (name != kLayerVariable) Write(ReadVariable(name));
    Write(Step("acPostCommand(" + ScriptVariableFor(name) + ")"));
  }

  // The component gets every prompt in the form of each release; Idx is brought back to the
  // prompt's place in the list as written, where $CASE finds its answer.
  void WaitForPrompt(const std::string& prompts) {
    Write(Step("acWaitPrompt(" + ScriptString(PromptListOfEitherRelease(prompts)) + ",Idx)"));
    Write("If Idx=-1 Then WScript.Quit");
    Write("Idx=Idx\\" + std::to_string(kFormsPerPrompt));
  }

  // Posts the answer standing at the place of the prompt that appeared.
  bool AddCase() {
    if (!arguments_.CheckArgument(2, "CASE", true, show_)) return false;
    const std::string& prompts = arguments_[1];
    const std::string& answers = arguments_[2];
    if (Split(prompts, "|").size() != Split(answers, "|").size()) {
      show_(kCaseMismatchMessage, title_);
      return false;
    }
    WaitForPrompt(prompts);
    Write("Arr=Split(" + ScriptString(answers) + "," + ScriptString("|") + ")");
    Write("If UBound(Arr)>=Idx Then If Not Acad.acPostCommand(Arr(Idx)) Then WScript.Quit");
    return true;
  }

  const std::string& commonFolder_;
  const MacroMessage& show_;
  const std::string& title_;
  MacroArguments arguments_;
  std::vector<std::string> lines_;
  int loopCount_ = 0;
};

}  // namespace

std::optional<std::vector<std::string>> TranslateToScript(const ParsedMacro& parsed,
                                                          const std::string& commonFolder,
                                                          const MacroMessage& show,
                                                          const std::string& title) {
  ScriptTranslator translator(commonFolder, show, title);
  translator.Write(kConnectLine);
  if (parsed.layerCaptured) translator.Write(ReadVariable(kLayerVariable));
  for (const MacroPiece& piece : parsed.pieces) {
    if (!translator.Add(piece)) return std::nullopt;
  }
  return translator.TakeLines();
}

void RunEmbeddedScript(App& app, const ParsedMacro& parsed, bool edit, const MacroMessage& show) {
  std::optional<std::vector<std::string>> lines =
      TranslateToScript(parsed, app.CommonFolder, show, app.AppTitle);
  if (!lines) return;
  std::string path = app.TempFolder + kEmbeddedScriptName;
  FileError error = app.host.files.Write(path, Utf8ToCp932(Join(*lines, "\r\n") + "\r\n"));
  if (error != FileError::None) {
    // Left unsaid, the command would seem to do nothing at all.
    show(CannotWriteFileText(path, error), app.AppTitle);
    return;
  }
  ShellOpenFile(app, path, kShowNormal, edit ? "edit" : "open");
}

}  // namespace tolvane
