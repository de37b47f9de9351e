// The stand-in component as its callers meet it: registered by its own entry points, created by
// ProgID, called through the product's own late binding and from VBScript, talking to a CAD window
// on another thread.
#include <gtest/gtest.h>

#include "standin/component_registration.h"
#include "tests/win32/fake_cad_window.h"
#include "win32/dispatch.h"
#include "win32/wide_text.h"
#include "win32/win_process.h"
#include "win32/win_remote_body.h"

namespace tolvane {
namespace {

using standin::kComponentClassId;
using testing::CadRequest;
using testing::FakeCadWindow;
using Reply = std::optional<std::vector<std::string>>;

constexpr char kIdleLine[] = "ｺﾏﾝﾄﾞ: ";

// Any failure, a missing key or a value that is not REG_SZ, gives L"". The size is passed in
// bytes.
std::wstring RegistryText(const std::wstring& key, const wchar_t* name) {
  wchar_t value[MAX_PATH] = {};
  DWORD size = sizeof value;
  LONG status = RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value,
                             &size);
  return status == ERROR_SUCCESS ? value : L"";
}

// The class the ProgID now resolves to. Nothing when the ProgID is not registered at all.
std::optional<CLSID> RegisteredClass() {
  CLSID found;
  if (FAILED(CLSIDFromProgID(standin::kProgId, &found))) return std::nullopt;
  return found;
}

// The library built beside the tests, loaded with its entry points at hand. It stays registered
// while the suite runs; a registration found before (the end-to-end scripts') is left in place.
class StandInLibrary {
 public:
  // Members are set up in declaration order, so registeredBefore_ records the registration found
  // before the constructor body calls Register.
  StandInLibrary()
      : path_(Utf8ToWide(WinProcess().ExecutableFolder()) + L"HalyardStandIn.dll"),
        module_(LoadLibraryW(path_.c_str())),
        registeredBefore_(RegisteredClass() == kComponentClassId) {
    if (!module_) throw std::runtime_error("HalyardStandIn.dll could not be loaded");
    if (FAILED(Register())) throw std::runtime_error("HalyardStandIn.dll did not register");
  }
  // A registration that existed before this suite is left in place; only this object's own
  // registration is taken away.
  ~StandInLibrary() {
    if (!registeredBefore_) Unregister();
    FreeLibrary(module_);
  }

  const std::wstring& Path() const { return path_; }
  HRESULT Register() const { return Entry("DllRegisterServer"); }
  HRESULT Unregister() const { return Entry("DllUnregisterServer"); }
  HRESULT CanUnloadNow() const { return Entry("DllCanUnloadNow"); }

 private:
  // Looks up an export taking no arguments and returning HRESULT. A missing export gives E_NOTIMPL
  // instead of a call through null.
  HRESULT Entry(const char* name) const {
    auto entry = reinterpret_cast<HRESULT(WINAPI*)()>(
        reinterpret_cast<void*>(GetProcAddress(module_, name)));
    return entry ? entry() : E_NOTIMPL;
  }

  std::wstring path_;
  HMODULE module_;
  bool registeredBefore_;
};

class StandInComponent : public ::testing::Test {
 protected:
  // Loaded and registered once for the whole suite: every test that creates the component by
  // ProgID depends on it.
  static void SetUpTestSuite() { library_ = new StandInLibrary; }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }

  static std::unique_ptr<RemoteBody> Create() {
    return WinRemoteBodyFactory().Create("Halyard.Body");
  }

  static StandInLibrary* library_;
};

StandInLibrary* StandInComponent::library_ = nullptr;

TEST_F(StandInComponent, RegistersItsClassAndUnregistersOnlyItsOwnProgId) {
  // The registry form of the component's class id, which 787 expects the ProgID to resolve to.
  std::wstring classKey(L"CLSID\\{D128FEA7-6D40-4063-B9A8-D79C747E70B9}");
  EXPECT_EQ(RegisteredClass(), kComponentClassId);
  // Paths are compared without regard to case.
  EXPECT_EQ(lstrcmpiW(RegistryText(classKey + L"\\InprocServer32", nullptr).c_str(),
                      library_->Path().c_str()),
            0);
  EXPECT_EQ(RegistryText(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");

  // After this the test must register again (804), or later tests could not create the component.
  EXPECT_EQ(library_->Unregister(), S_OK);
  EXPECT_EQ(RegisteredClass(), std::nullopt);
  EXPECT_EQ(RegistryText(classKey + L"\\InprocServer32", nullptr), L"");

  // A real component registered over the stand-in keeps its ProgID.
  const wchar_t otherClass[] = L"{00000000-0000-0000-0000-000000000001}";
  RegSetKeyValueW(HKEY_CLASSES_ROOT, L"Halyard.Body\\CLSID", nullptr, REG_SZ, otherClass,
                  sizeof otherClass);
  EXPECT_EQ(library_->Unregister(), S_OK);
  EXPECT_EQ(RegistryText(L"Halyard.Body\\CLSID", nullptr), otherClass);

  EXPECT_EQ(library_->Register(), S_OK);
  EXPECT_EQ(RegisteredClass(), kComponentClassId);
}

TEST_F(StandInComponent, TheLibraryStaysWhileAnObjectLives) {
  std::unique_ptr<RemoteBody> body = Create();
  EXPECT_EQ(body->Version(), "311");
  // S_FALSE while body holds an object and S_OK once it is released: the library reports itself
  // unloadable only when no object is alive.
  EXPECT_EQ(library_->CanUnloadNow(), S_FALSE);
  body.reset();
  EXPECT_EQ(library_->CanUnloadNow(), S_OK);
}

TEST_F(StandInComponent, WithoutACadItAnswersFalseOrRaisesWithItsTexts) {
  // Any CAD window of that class left from another test would let Connect succeed and spoil every
  // expectation below.
  ASSERT_EQ(FindWindowW(standin::kCadWindowClass, nullptr), nullptr)
      << "a CAD window of another test is still there";
  std::unique_ptr<RemoteBody> body = Create();
  EXPECT_EQ(body->Version(), "311");
  EXPECT_EQ(body->AcadVersion(), "2006");
  EXPECT_EQ(body->DefaultPrompt(), "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(body->DefaultPromptReal(), "ｺﾏﾝﾄﾞ: ");
  EXPECT_EQ(body->CommandTimeOut(), 5000);
  body->SetCommandTimeOut(500);
  EXPECT_EQ(body->CommandTimeOut(), 500);
  EXPECT_FALSE(body->Connect());
  EXPECT_EQ(body->MainWindowHandle(), 0u);
  EXPECT_EQ(body->MainWindowThreadID(), 0u);
  EXPECT_EQ(body->TextWindowHandle(), 0u);

  // Starts non-empty to show that a failed acGetPrompt clears its out value.
  std::string line = "stale";
  EXPECT_FALSE(body->acGetPrompt(line));
  EXPECT_EQ(line, "");
  // Failure is a false return plus the texts kept for Err*. ErrDetail names the method that
  // failed.
  EXPECT_FALSE(body->acPostCommand("LINE "));
  EXPECT_EQ(body->ErrDescription(), "AutoCADに接続されていません。");
  EXPECT_EQ(body->ErrSource(), "Halyard.Body");
  EXPECT_EQ(body->ErrDetail(), "acPostCommand");

  // acActivate raises instead of returning false, with the same three texts.
  try {
    body->acActivate();
    ADD_FAILURE() << "acActivate did not raise";
  } catch (const ComponentError& error) {
    EXPECT_EQ(error.Description(), "AutoCADに接続されていません。");
    EXPECT_EQ(error.Source(), "Halyard.Body");
    EXPECT_EQ(error.Detail(), "acActivate");
  }
}

TEST_F(StandInComponent, RequestsReachTheCadWithTheirTextsAndRepliesComeBack) {
  // Answers per request kind; kTranscript is refused and every other kind is taken with "1".
  FakeCadWindow cad([](const CadRequest& request) -> Reply {
    switch (request.request) {
      case standin::kGetPrompt: return std::vector<std::string>{kIdleLine};
      case standin::kGetVar:
        return std::vector<std::string>{request.fields.at(0) == "CLAYER" ? "壁" : ""};
      case standin::kTakePreSelection: return std::vector<std::string>{"3"};
      case standin::kTextWindow: return std::vector<std::string>{"4660"};
      case standin::kGetHistory:
        return std::vector<std::string>{"\"0\"\r\n\"壁\"", "\"0\"", "\"壁\""};
      case standin::kTranscript: return std::nullopt;
      default: return std::vector<std::string>{"1"};
    }
  });
  std::unique_ptr<RemoteBody> body = Create();

  // Connect asks for the text window first, as the recorded requests at 901 begin with
  // kTextWindow. Its answer "4660" becomes TextWindowHandle 4660.
  EXPECT_TRUE(body->Connect());
  EXPECT_EQ(body->MainWindowHandle(), reinterpret_cast<WindowHandle>(cad.Handle()));
  EXPECT_EQ(body->MainWindowThreadID(), cad.ThreadId());
  EXPECT_EQ(body->TextWindowHandle(), 4660u);
  std::string line;
  EXPECT_TRUE(body->acGetPrompt(line));
  EXPECT_EQ(line, kIdleLine);
  // The program hands a command's closing Enter over as a NUL character.
  const std::string withEnter("LINE\0", 5);
  EXPECT_TRUE(body->acPostCommand(withEnter));
  // Sent as a post of "^M".
  EXPECT_TRUE(body->acPostEnter());
  std::string value;
  EXPECT_TRUE(body->acGetVar("CLAYER", value));
  EXPECT_EQ(value, "壁");
  // The fake answers "" for any name but CLAYER, and acGetVar reports that empty value as failure.
  EXPECT_FALSE(body->acGetVar("NOSUCH", value));
  LayerProperties properties{"1", "Continuous", "0.25", "N"};
  // With properties the name is followed by their four fields; without, the name goes alone. The
  // blank name at 884 is refused before anything is sent, since no third kSetCurrentLayer appears
  // at 901.
  EXPECT_TRUE(body->acSetCLayer("柱", &properties));
  EXPECT_TRUE(body->acSetCLayer("壁"));
  EXPECT_FALSE(body->acSetCLayer(" "));
  std::int32_t count = 0;
  // With "PICKED" the count is taken from the kTakePreSelection reply, here "3".
  EXPECT_TRUE(body->acSelect("", count, "PICKED", false));
  EXPECT_EQ(count, 3);
  std::string layer = "壁";
  // Becomes a kSelectLayer request carrying the layer name.
  EXPECT_TRUE(body->acFilter("画層", "", layer));
  std::vector<std::string> lines;
  EXPECT_TRUE(body->acGetHistory(lines, "一覧表示する画層名を入力|現在の画層:", true));
  EXPECT_EQ(lines, (std::vector<std::string>{"\"0\"\r\n\"壁\"", "\"0\"", "\"壁\""}));
  body->VbSendKeys("^{TAB}");
  body->acSetWindowState(2);
  body->acActivate();

  using standin::Request;
  auto asked = [](Request request, std::vector<std::string> fields = {}) {
    return CadRequest{request, std::move(fields)};
  };
  // Calls and requests map one to one and in order, which also shows that no call sent a request
  // that is not listed.
  EXPECT_EQ(cad.Requests(),
            (std::vector<CadRequest>{
                asked(standin::kTextWindow),
                asked(standin::kGetPrompt),
                asked(standin::kPost, {withEnter}),
                asked(standin::kPost, {"^M"}),
                asked(standin::kGetVar, {"CLAYER"}),
                asked(standin::kGetVar, {"NOSUCH"}),
                asked(standin::kSetCurrentLayer, {"柱", "1", "Continuous", "0.25", "N"}),
                asked(standin::kSetCurrentLayer, {"壁"}),
                asked(standin::kTakePreSelection),
                asked(standin::kSelectLayer, {"壁"}),
                asked(standin::kGetHistory, {"一覧表示する画層名を入力|現在の画層:"}),
                asked(standin::kSendKeys, {"^{TAB}"}),
                asked(standin::kSetWindowState, {"2"}),
                asked(standin::kActivate),
            }));
}

// DefaultPrompt comes from the connected CAD's idle prompt, and DefaultPromptReal adds one blank.
// Without a CAD the fixed "ｺﾏﾝﾄﾞ:" is used (822).
TEST_F(StandInComponent, TheDefaultPromptIsTheIdlePromptOfTheCadItDrives) {
  FakeCadWindow cad([](const CadRequest& request) -> Reply {
    if (request.request != standin::kGetIdlePrompt) return std::nullopt;
    return std::vector<std::string>{"コマンド:"};
  });
  std::unique_ptr<RemoteBody> body = Create();
  EXPECT_EQ(body->DefaultPrompt(), "コマンド:");
  EXPECT_EQ(body->DefaultPromptReal(), "コマンド: ");
}

// A command line that stays blank for a few reads after a post, as a busy CAD's does, before the
// posted text becomes its prompt; Enter answers one of the prompts still to skip.
class SlowCommandLine {
 public:
  // With prompts to skip, the line starts at a press-Enter prompt instead of the idle one.
  explicit SlowCommandLine(int promptsToSkip = 0) : promptsToSkip_(promptsToSkip) {
    if (promptsToSkip_ > 0) line_ = "続けるには Enter キーを押してください: ";
  }
  Reply operator()(const CadRequest& request) {
    if (request.request == standin::kGetPrompt) {
      // After a post the counter is 3. Reads one and two take it to 2 and 1 and still give "", and
      // read three takes it to 0 and shows the posted text.
      if (readsUntilPosted_ > 0 && --readsUntilPosted_ == 0) line_ = posted_;
      return std::vector<std::string>{line_};
    }
    if (request.request != standin::kPost) return std::nullopt;
    // Each Enter is counted. With 3 prompts to skip, the counter goes 2, 1, 0, and the third Enter
    // brings back the idle line.
    if (request.fields.at(0) == "^M") {
      ++enters;
      if (--promptsToSkip_ <= 0) line_ = kIdleLine;
    } else {
      posted_ = request.fields.at(0);
      line_.clear();
      readsUntilPosted_ = 3;
    }
    return std::vector<std::string>{"1"};
  }

  int enters = 0;

 private:
  int promptsToSkip_;
  std::string line_ = kIdleLine;
  std::string posted_;
  int readsUntilPosted_ = 0;
};

TEST_F(StandInComponent, SendCommandWaitsForTheFirstAwaitedPromptOrTheTimeOut) {
  struct Case {
    const char* posted;
    const char* awaited;
    bool seen;
    std::int32_t index;
  };
  // Awaited prompts are |-separated patterns with *, and index is the position of the first one
  // the prompt matches. "始点を指定: " matches 始点* at 1, and ">>半径…" matches *直径* at 0. "中心を指定: "
  // matches neither, which gives false, -1 and a timeout.
  const Case cases[] = {
      {"始点を指定: ", "ｺﾏﾝﾄﾞ*|始点*", true, 1},
      {">>半径を指定 または [直径(D)]: ", "*直径*", true, 0},
      {"中心を指定: ", "始点*|終点*", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posted);
    SlowCommandLine commandLine;
    // std::ref makes the window call this very object, so its state and its enters count stay
    // visible to the test.
    FakeCadWindow cad(std::ref(commandLine));
    std::unique_ptr<RemoteBody> body = Create();
    body->SetCommandTimeOut(300);
    // Starts at 7 so that each case shows the index is overwritten, with -1 on failure.
    std::int32_t index = 7;
    DWORD start = GetTickCount();
    EXPECT_EQ(body->acSendCommand(c.posted, c.awaited, index), c.seen);
    EXPECT_EQ(index, c.index);
    if (!c.seen) {
      // The no-match case must last at least the 300 ms time-out and end well before two seconds.
      EXPECT_GE(GetTickCount() - start, 300u);
      EXPECT_LT(GetTickCount() - start, 2000u);
      EXPECT_EQ(body->ErrDescription(), "タイムアウトが発生しました。");
    }
  }
}

TEST_F(StandInComponent, SkipPromptAnswersEnterUntilTheDefaultPromptIsBack) {
  SlowCommandLine commandLine(3);
  FakeCadWindow cad(std::ref(commandLine));
  std::unique_ptr<RemoteBody> body = Create();
  // Three Enters answer the three prompts. The second call finds the idle prompt and sends none.
  EXPECT_TRUE(body->acSkipPrompt(body->DefaultPrompt()));
  EXPECT_EQ(commandLine.enters, 3);
  EXPECT_TRUE(body->acSkipPrompt(body->DefaultPrompt()));
  EXPECT_EQ(commandLine.enters, 3) << "Enter at the default prompt";
}

TEST_F(StandInComponent, VbScriptVariablesPassedByReferenceAreFilledIn) {
  FakeCadWindow cad([](const CadRequest& request) -> Reply {
    switch (request.request) {
      case standin::kGetPrompt: return std::vector<std::string>{kIdleLine};
      case standin::kGetVar: return std::vector<std::string>{"壁"};
      case standin::kGetHistory: return std::vector<std::string>{"a\r\nb", "a", "b"};
      // A refused request, which the script's acActivate must see raised.
      case standin::kActivate: return std::nullopt;  // the CAD does not take it
      default: return std::vector<std::string>{"1"};
    }
  });
  // The script control runs VBScript in this process, and CreateObject finds the component through
  // the registration made for the suite.
  DispatchObject control = DispatchObject::Create("MSScriptControl.ScriptControl");
  control.Put("Language", ComVariant::Text("VBScript"));
  // As generated scripts call it; the last call fails, and VBScript sees it raised.
  const char* script =
      "Set Acad = CreateObject(\"Halyard.Body\")\r\n"
      "If Not Acad.acGetVar(\"CLAYER\",CLAYER,True) Then CLAYER = \"failed\"\r\n"
      "Seen = Acad.acWaitPrompt(\"始点*|ｺﾏﾝﾄﾞ*\",Idx)\r\n"
      "Read = Acad.acGetHistory(Lines,\"A|B\",,True)\r\n"
      "Sent = Acad.vbSendKeys(\"^{TAB}\")\r\n"
      "On Error Resume Next\r\n"
      "Acad.acActivate\r\n"
      "Raised = Err.Description & \"/\" & Err.Source\r\n";
  control.Call("AddCode", {ComVariant::Text(script)});
  auto value = [&](const char* expression) {
    return control.Call("Eval", {ComVariant::Text(expression)}).ToText();
  };
  EXPECT_EQ(value("CLAYER"), "壁");
  EXPECT_EQ(value("Seen"), "True");
  // Idx is 1 because the fake's idle prompt "ｺﾏﾝﾄﾞ: " matches the second pattern, ｺﾏﾝﾄﾞ*.
  EXPECT_EQ(value("Idx"), "1");
  // UBound 2 means the array came back with three elements, and element 0 is the joined text.
  EXPECT_EQ(value("Read & UBound(Lines) & Lines(0)"), "True2a\r\nb");
  EXPECT_EQ(value("Sent"), "True");
  // A refused request has its own description, distinct from the one for a missing CAD at 836.
  EXPECT_EQ(value("Raised"), "AutoCADが要求を受け付けませんでした。/Halyard.Body");
}

}  // namespace
}  // namespace tolvane
