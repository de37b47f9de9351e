#include "macro/script_writer.h"

#include <array>
#include <charconv>

#include "base/codepage.h"
#include "base/number.h"
#include "base/text.h"
#include "cadlink/prompt_list.h"
#include "core/app.h"
#include "macro/script_variable.h"
#include "macro/shell_runner.h"

namespace tolvane {
namespace {

constexpr char kConnectLine[] = "Set Acad = CreateObject(\"Halyard.Body\")";
constexpr char kLayerVariable[] = "CLAYER";
constexpr char kCaseMismatchMessage[] =
    "埋め込みスクリプト $CASE の第1引数と第2引数のリスト項目数が一致しません。";

// Text as a VBScript string literal. A double quote inside is doubled, so no text can end the
// literal early and run as code of its own. Built by appending: GCC 12 warns falsely about
// "\"" + text.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  literal += Replace(text, "\"", "\"\"");
  literal += '"';
  return literal;
}

// One call of the component; a False answer ends the script there.
std::string Step(const std::string& call) {
  return "If Not Acad." + call + " Then WScript.Quit";
}

// Reads a system variable into its script variable.
std::string ReadVariable(const std::string& name) {
  return Step("acGetVar(" + Literal(name) + "," + ScriptVariableFor(name) + ",True)");
}

// A loop count in its shortest decimal form ("3", "2.5"), never in exponent notation.
std::string DecimalText(double value) {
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
      Write(Step("acPostCommand(" + Literal(piece.Text) + ")"));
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

    arguments_.Split(argumentText);
    bool isLoop = name == "FOR";
    if (!arguments_.Check(1, name, !isLoop, show_)) return false;
    const std::string& argument = arguments_[1];
    if (isLoop) {
      Write("For " + NextLoopLetter() + "=1 To " + DecimalText(Val(argument)));
    } else if (name == "SENDKEYS") {
      Write(Step("acActivate()"));
      Write(Step("vbSendKeys(" + Literal(argument) + ")"));
    } else if (name == "GETVAR") {
      AddGetVar(UCase(argument));
    } else if (name == "OPEN") {
      Write(Step("shOpen(" + Literal(commonFolder_ + argument) + ")"));
    } else if (name == "CLAYER") {
      Write(Step("acSetCLayer(" + Literal(argument) + ")"));
    } else if (name == "WAIT") {
      WaitForPrompt(argument);
    } else if (name == "CASE") {
      return AddCase();
    }
    return true;
  }

  // "A" for the first loop of the command, then "B" and on, nested or not.
  std::string NextLoopLetter() { return CharOf(static_cast<char32_t>('A' + loopCount_++)); }

  void AddGetVar(const std::string& name) {
    // The current layer was read at the start of the script, before any step could change it.
    if (name != kLayerVariable) Write(ReadVariable(name));
    Write(Step("acPostCommand(" + ScriptVariableFor(name) + ")"));
  }

  // The component gets every prompt in the form of each release; Idx is brought back to the
  // prompt's place in the list as written, where $CASE finds its answer.
  void WaitForPrompt(const std::string& prompts) {
    Write(Step("acWaitPrompt(" + Literal(PromptListOfEitherRelease(prompts)) + ",Idx)"));
    Write("If Idx=-1 Then WScript.Quit");
    Write("Idx=Idx\\" + std::to_string(kFormsPerPrompt));
  }

  // Posts the answer standing at the place of the prompt that appeared.
  bool AddCase() {
    if (!arguments_.Check(2, "CASE", true, show_)) return false;
    const std::string& prompts = arguments_[1];
    const std::string& answers = arguments_[2];
    if (Split(prompts, "|").size() != Split(answers, "|").size()) {
      show_(kCaseMismatchMessage, title_);
      return false;
    }
    WaitForPrompt(prompts);
    Write("Arr=Split(" + Literal(answers) + "," + Literal("|") + ")");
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
  if (!app.host.files.WriteBytes(path, Utf8ToCp932(Join(*lines, "\r\n") + "\r\n"))) return;
  ShellOpenFile(app, path, kShowNormal, edit ? "edit" : "open");
}

}  // namespace tolvane
