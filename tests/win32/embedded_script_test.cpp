// Generated scripts run in the real VBScript engine against a recording component: they must be
// valid VBScript and make exactly the calls their command asks for.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/codepage.h"
#include "base/text.h"
#include "batch/batch_file.h"
#include "batch/batch_script.h"
#include "macro/script_writer.h"
#include "platform/remote_body.h"
#include "tests/win32/fake_component.h"
#include "win32/dispatch.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

struct Call {
  std::string member;
  // Each argument's value as text on arrival; a variable passed ByRef shows what it held.
  std::vector<std::string> arguments;
  bool operator==(const Call&) const = default;
};

// The component as a generated script meets it. Every call answers True unless the member is
// made to fail; a member's ByRef argument is filled in with the value set for it.
// What every object of these tests needs of IDispatch beyond its members. They live on the
// test's stack.
class StackDispatch : public IDispatch {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    *object = iid == IID_IUnknown || iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
};

class ScriptedComponent : public StackDispatch {
 public:
  std::map<std::string, ComVariant> filledIn;
  std::set<std::string> failing;
  std::vector<Call> calls;

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    for (UINT index = 0; index < count; ++index) {
      names_.push_back(WideToUtf8(names[index]));
      ids[index] = static_cast<DISPID>(names_.size());
    }
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO*, UINT*) override {
    const std::string& member = names_.at(static_cast<size_t>(id) - 1);
    Call call{member, {}};
    for (UINT index = parameters->cArgs; index-- > 0;) {
      VARIANT& argument = parameters->rgvarg[index];
      call.arguments.push_back(ComVariant(argument).ToText());
      if (V_VT(&argument) == (VT_BYREF | VT_VARIANT) && filledIn.count(member)) {
        VariantCopy(V_VARIANTREF(&argument), filledIn.at(member).Get());
      }
    }
    calls.push_back(call);
    if (result) VariantCopy(result, ComVariant::Boolean(!failing.count(member)).Get());
    return S_OK;
  }

 private:
  std::vector<std::string> names_;
};

// VBScript's ChrW, which the engine of Wine 8 lacks (it raises "Object doesn't support this
// action"): one UTF-16 code unit as a String. Scripts are run with a ChrW of their own that asks
// this object, so that they run here as they do on Windows.
class CodeUnits : public StackDispatch {
 public:
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                          DISPID* ids) override {
    for (UINT index = 0; index < count; ++index) ids[index] = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO*, UINT*) override {
    if (parameters->cArgs != 1 || !result) return DISP_E_BADPARAMCOUNT;
    auto unit = static_cast<WCHAR>(ComVariant(parameters->rgvarg[0]).ToInteger());
    V_VT(result) = VT_BSTR;
    V_BSTR(result) = SysAllocStringLen(&unit, 1);
    return S_OK;
  }
};

ComVariant DispatchValue(IDispatch& object) {
  VARIANT value;
  V_VT(&value) = VT_DISPATCH;
  V_DISPATCH(&value) = &object;
  return ComVariant(value);
}

constexpr char kConnectLine[] = "Set Acad = CreateObject(\"Halyard.Body\")";
constexpr char kChrW[] = "Function ChrW(code)\r\nChrW = CodeUnits.ChrW(code)\r\nEnd Function\r\n";

std::vector<std::string> Translated(const std::string& command) {
  MacroMessage fail = [](const std::string& text, const std::string&) { ADD_FAILURE() << text; };
  std::optional<ParsedMacro> parsed = ParseMacro(command, "Tolvane", fail);
  if (!parsed) return {};
  return TranslateToScript(*parsed, "C:\\Tolvane\\CommonFiles\\", fail, "Tolvane")
      .value_or(std::vector<std::string>{});
}

// Runs script lines as the Script Host runs the file they are written to (in CP932), with
// `component` as FakeAcad. True when the script ran to its end, false when it quit.
bool RunLines(const std::vector<std::string>& lines, ScriptedComponent& component) {
  const std::string stored = std::string(kChrW) + Cp932ToUtf8(Utf8ToCp932(Join(lines, "\r\n")));
  CodeUnits codeUnits;
  // The Script Host's Quit: an error the script cannot catch ends it where it stands.
  testing::FakeComponent scriptHost;
  scriptHost.raising = {"Quit"};

  DispatchObject control = DispatchObject::Create("MSScriptControl.ScriptControl");
  control.Put("Language", ComVariant::Text("VBScript"));
  control.Call("AddObject", {ComVariant::Text("FakeAcad"), DispatchValue(component)});
  control.Call("AddObject", {ComVariant::Text("WScript"), DispatchValue(scriptHost)});
  control.Call("AddObject", {ComVariant::Text("CodeUnits"), DispatchValue(codeUnits)});
  try {
    control.Call("AddCode", {ComVariant::Text(stored)});
    return true;
  } catch (const ComponentError&) {
    // The engine does not pass the raised text on; the call tells that Quit ended the script.
    if (scriptHost.calls != std::vector<testing::RecordedCall>{{"Quit", {}}}) throw;
    return false;
  }
}

// Runs the command's script with `component` in place of the one it would create.
bool RunScript(const std::string& command, ScriptedComponent& component) {
  std::vector<std::string> lines = Translated(command);
  if (lines.empty() || lines[0] != kConnectLine) {
    ADD_FAILURE() << "no script for " << command;
    return false;
  }
  lines[0] = "Set Acad = FakeAcad";
  return RunLines(lines, component);
}

struct ScriptCase {
  const char* command;
  // The prompt index acWaitPrompt reports.
  int promptIndex;
  std::vector<Call> calls;
  bool reachesEnd;
};

TEST(EmbeddedScript, PromptsAndAnswersReachTheComponentAsWritten) {
  const ScriptCase cases[] = {
      // A doubled quote arrives as one; the script goes on after the text. Each prompt is offered
      // as written and as either release prints it, and the answer follows the prompt's place.
      {"TEXT \"a\") MsgBox(\"b\" $WAIT(\"p1|p2\")$CASE(\"p1|p2\",\"0,0|@10,0\")",
       7,
       {{"acPostCommand", {"TEXT \"a\") MsgBox(\"b\" "}},
        {"acWaitPrompt", {"p1|p1|p1|* p1|p2|p2|p2|* p2", ""}},
        {"acWaitPrompt", {"p1|p1|p1|* p1|p2|p2|p2|* p2", "1"}},
        {"acPostCommand", {"@10,0"}}},
       true},
      // The current release's idle prompt answers a list written in the older one's width.
      {"$CASE(\"ｺﾏﾝﾄﾞ:|次の点:\",\"A|B\")",
       2,
       {{"acWaitPrompt", {"ｺﾏﾝﾄﾞ:|ｺﾏﾝﾄﾞ:|コマンド:|* コマンド:|次の点:|次の点:|次の点:|* 次の点:", ""}},
        {"acPostCommand", {"A"}}},
       true},
      // No prompt appeared: the script ends at the wait.
      {"LINE $WAIT(\"p1\")X",
       -1,
       {{"acPostCommand", {"LINE "}}, {"acWaitPrompt", {"p1|p1|p1|* p1", ""}}},
       false},
      // A prompt beyond the answers posts nothing and the script goes on.
      {"$CASE(\"p1\",\"a\")X",
       4,
       {{"acWaitPrompt", {"p1|p1|p1|* p1", ""}}, {"acPostCommand", {"X"}}},
       true},
  };
  for (const ScriptCase& each : cases) {
    SCOPED_TRACE(each.command);
    ScriptedComponent component;
    component.filledIn["acWaitPrompt"] = ComVariant::Long(each.promptIndex);
    EXPECT_EQ(RunScript(each.command, component), each.reachesEnd);
    EXPECT_EQ(component.calls, each.calls);
  }
}

TEST(EmbeddedScript, NestedLoopsRunTheirPassesAndANonNumericCountRunsNone) {
  ScriptedComponent component;
  EXPECT_TRUE(RunScript("$FOR(2)$FOR(\"3\")X$NEXT()$NEXT()$FOR(abc)Y$NEXT()Z", component));

  std::vector<Call> expected(6, Call{"acPostCommand", {"X"}});
  expected.push_back({"acPostCommand", {"Z"}});
  EXPECT_EQ(component.calls, expected);
}

TEST(EmbeddedScript, VariablesAreReadIntoScriptVariablesAndPostedFromThem) {
  ScriptedComponent component;
  component.filledIn["acGetVar"] = ComVariant::Text("壁");
  EXPECT_TRUE(RunScript("$CLAYER(\"床\")$GETVAR(\"clayer\")$GETVAR(\"dimscale\")", component));

  EXPECT_EQ(component.calls, (std::vector<Call>{{"acGetVar", {"CLAYER", "", "True"}},
                                                {"acSetCLayer", {"床"}},
                                                {"acPostCommand", {"壁"}},
                                                {"acGetVar", {"DIMSCALE", "", "True"}},
                                                {"acPostCommand", {"壁"}}}));
}

// Text typed with line breaks, or with characters the script's code page lacks, reaches the
// component as it was typed; the script around it still compiles.
TEST(EmbeddedScript, AnyTextArrivesWholeThroughTheCodePage) {
  const std::string text = "TEXT\r\n\"图\"\t€😀\n";
  ScriptedComponent component;
  component.filledIn["acWaitPrompt"] = ComVariant::Long(4);
  EXPECT_TRUE(RunScript(text + "$CASE(\"a\rb|图€\n\",\"1|\n2\")", component));

  const std::string prompts = "a\rb|a\rb|a\rb|* a\rb|图€\n|图€\n|图€\n|* 图€\n";
  EXPECT_EQ(component.calls, (std::vector<Call>{{"acPostCommand", {text}},
                                                {"acWaitPrompt", {prompts, ""}},
                                                {"acPostCommand", {"\n2"}}}));
}

TEST(EmbeddedScript, AnyNumberOfLoopsRunsAndNoSystemVariableTakesALoopsName) {
  std::string command;
  for (int loop = 0; loop < 30; ++loop) command += "$FOR(1)";
  command += "$GETVAR(\"loop27\")";
  for (int loop = 0; loop < 30; ++loop) command += "$NEXT()";
  ScriptedComponent component;
  component.filledIn["acGetVar"] = ComVariant::Text("v");
  EXPECT_TRUE(RunScript(command, component));

  EXPECT_EQ(component.calls, (std::vector<Call>{{"acGetVar", {"LOOP27", "", "True"}},
                                                {"acPostCommand", {"v"}}}));
}

// A VBScript batch names each drawing inside its own literals; a name with characters the
// script's code page lacks still names the very file.
TEST(EmbeddedScript, ABatchScriptNamesEveryDrawingAsItIs) {
  BatchFile batch = SplitBatchLines(TextLines(
      "[VBSCRIPT]\nSet Acad = FakeAcad\n[REPEAT]\nAcad.acPostCommand \"_OPEN \"\"$FP\"\" \"\n"));
  std::vector<std::string> drawings = {"C:\\图面\\a€.dwg", "C:\\図面\\b.dwg"};
  ScriptedComponent component;
  EXPECT_TRUE(RunLines(TextLines(ComposeBatchScript(batch, drawings, "")), component));

  EXPECT_EQ(component.calls,
            (std::vector<Call>{{"acPostCommand", {"_OPEN \"C:\\图面\\a€.dwg\" "}},
                               {"acPostCommand", {"_OPEN \"C:\\図面\\b.dwg\" "}}}));
}

TEST(EmbeddedScript, AFalseAnswerEndsTheScript) {
  ScriptedComponent component;
  component.failing = {"vbSendKeys"};
  EXPECT_FALSE(RunScript("$SENDKEYS(\"^{TAB}\")$ENTER()", component));

  EXPECT_EQ(component.calls,
            (std::vector<Call>{{"acActivate", {}}, {"vbSendKeys", {"^{TAB}"}}}));
}

}  // namespace
}  // namespace tolvane
