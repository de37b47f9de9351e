#include "standin/component_body.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/text.h"
#include "standin/prompt_pattern.h"
#include "win32/pending_messages.h"
#include "win32/wide_text.h"

namespace tolvane::standin {
namespace {

// The descriptions callers read through ErrDescription, one for each kind of failure.
constexpr char kNotAttached[] = "AutoCADに接続されていません。";
constexpr char kNoAnswer[] = "AutoCADが応答しません。";
constexpr char kRefused[] = "AutoCADが要求を受け付けませんでした。";
constexpr char kTimedOut[] = "タイムアウトが発生しました。";
constexpr char kBadAnswer[] = "AutoCADの応答が不正です。";
constexpr char kNoHistory[] = "指定された範囲の履歴がありません。";
constexpr char kNoVariable[] = "システム変数がありません。";
constexpr char kNoLayerName[] = "画層名が指定されていません。";
constexpr char kBadMode[] = "選択方法が無効です。";
constexpr char kBadProperty[] = "抽出条件が無効です。";
constexpr char kNotOpened[] = "ファイルを開けませんでした。";
constexpr char kNoMessageBox[] = "メッセージを表示できませんでした。";

// Between two reads of the command line while a prompt is awaited.
constexpr DWORD kPollMs = 15;
// Posted as command text to stand for Enter.
constexpr char kEnter[] = "^M";
// DefaultPrompt's answer when the CAD gives no idle prompt.
constexpr char kOlderIdlePrompt[] = "ｺﾏﾝﾄﾞ:";

std::optional<long long> NumberOf(const std::string& text) {
  // Empty text and text with anything after the digits give nothing; e.g. "42" gives 42, "42a"
  // nothing.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  long long number = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0') return std::nullopt;
  return number;
}

// A handle as the component's callers take it: a Long, which holds every window handle.
std::int32_t HandleValue(HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

// Sent messages still get through, so a CAD or a hook that sends to this thread meanwhile is not
// kept waiting; posted ones wait, so the caller's own timers and input do not run inside a call.
void SleepAnsweringSentMessages(DWORD milliseconds) {
  ULONGLONG end = GetTickCount64() + milliseconds;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    // Wakes only for sent messages. PeekMessageW with PM_QS_SENDMESSAGE lets them be delivered,
    // and PM_NOREMOVE leaves posted ones queued. The clock is read again each round, so an early
    // wake still waits out the rest.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_SENDMESSAGE, 0);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

}  // namespace

bool ComponentBody::Fail(const std::string& description, const std::string& detail) {
  errDescription_ = description;
  errSource_ = kComponentSource;
  errDetail_ = detail;
  return false;
}

void ComponentBody::Raise(const std::string& description, const std::string& detail) {
  Fail(description, detail);
  // Fail runs first, so the texts stay readable even when the caller catches the error.
  throw ComponentError(description, kComponentSource, detail);
}

CadReply ComponentBody::Ask(const char* member, Request request,
                           const std::vector<std::string>& fields, const char* refused) {
  // The reply is returned even when it failed, so callers test it and read its fields themselves.
  CadReply reply = client_.Ask(request, fields);
  switch (reply.outcome) {
    case CadReply::kAnswered: break;
    case CadReply::kNoCad: Fail(kNotAttached, member); break;
    case CadReply::kNoAnswer: Fail(kNoAnswer, member); break;
    // A member may name its own refusal text; acGetHistory uses it for a missing history range.
    case CadReply::kRefused: Fail(refused ? refused : kRefused, member); break;
  }
  return reply;
}

CadReply ComponentBody::Demand(const char* member, Request request,
                               const std::vector<std::string>& fields) {
  CadReply reply = Ask(member, request, fields);
  // Raise reuses the texts Ask has just stored.
  if (!reply) Raise(errDescription_, errDetail_);
  return reply;
}

bool ComponentBody::Order(const char* member, Request request,
                          const std::vector<std::string>& fields) {
  CadReply reply = Ask(member, request, fields);
  // Fail returns false, so an answer other than "1" notes a refusal and gives false; a failed Ask
  // has already noted its own cause.
  return reply && (reply.Field(0) == "1" || Fail(kRefused, member));
}

template <typename Condition>
bool ComponentBody::AwaitPrompt(const char* member, Condition done) {
  // The deadline is fixed once. With a timeout of 0 the prompt is read once, and the wait fails at
  // once if it does not match.
  ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(commandTimeOutMs_);
  for (;;) {
    CadReply line = Ask(member, kGetPrompt);
    if (!line) return false;
    // The condition sees what PromptOfLine takes from the line read.
    if (done(PromptOfLine(line.Field(0)))) return true;
    ULONGLONG now = GetTickCount64();
    if (now >= deadline) return Fail(kTimedOut, member);
    // The sleep never runs past the deadline; e.g. 8 ms left gives an 8 ms sleep instead of 15.
    SleepAnsweringSentMessages(static_cast<DWORD>(std::min<ULONGLONG>(kPollMs, deadline - now)));
  }
}

std::string ComponentBody::DefaultPrompt() {
  CadReply reply = client_.Ask(kGetIdlePrompt);
  // client_.Ask is called directly rather than Ask, so a missing CAD notes no failure here.
  return reply ? reply.Field(0) : kOlderIdlePrompt;
}

bool ComponentBody::Connect() const { return CadClient::CadWindow() != nullptr; }

std::int32_t ComponentBody::MainWindowHandle() const { return HandleValue(CadClient::CadWindow()); }

std::int32_t ComponentBody::MainWindowThreadID() const {
  HWND cad = CadClient::CadWindow();
  // The thread id is GetWindowThreadProcessId's return value; without a CAD window the answer is
  // 0.
  return cad ? static_cast<std::int32_t>(GetWindowThreadProcessId(cad, nullptr)) : 0;
}

std::int32_t ComponentBody::TextWindowHandle() {
  // Without a CAD this answers 0 rather than raising.
  if (!CadClient::CadWindow()) return 0;
  std::optional<long long> handle = NumberOf(Demand("TextWindowHandle", kTextWindow).Field(0));
  // A reply that is not a whole decimal number is raised as a bad answer.
  if (!handle) Raise(kBadAnswer, "TextWindowHandle");
  return static_cast<std::int32_t>(*handle);
}

void ComponentBody::SetCommandTimeOut(std::int32_t milliseconds) {
  // A negative timeout counts as 0.
  commandTimeOutMs_ = std::max(milliseconds, 0);
}

bool ComponentBody::acGetPrompt(std::string& line) {
  CadReply reply = Ask("acGetPrompt", kGetPrompt);
  // The line is taken from the reply whether or not it succeeded.
  line = reply.Field(0);
  return static_cast<bool>(reply);
}

bool ComponentBody::acPostCommand(const std::string& command) {
  return Order("acPostCommand", kPost, {command});
}

bool ComponentBody::acPostEnter() { return Order("acPostEnter", kPost, {kEnter}); }

bool ComponentBody::acSendCommand(const std::string& command, const std::string& prompts,
                                  std::int32_t& index) {
  // index stays -1 when the post fails or no pattern matches before the timeout.
  index = -1;
  return Order("acSendCommand", kPost, {command}) &&
         AwaitPrompt("acSendCommand", [&](const std::string& prompt) {
           // Each reading overwrites index, which holds a match only once one is found.
           index = MatchingPattern(prompt, prompts);
           return index >= 0;
         });
}

bool ComponentBody::acWaitPrompt(const std::string& prompts, std::int32_t& index) {
  index = -1;
  return AwaitPrompt("acWaitPrompt", [&](const std::string& prompt) {
    index = MatchingPattern(prompt, prompts);
    return index >= 0;
  });
}

// Answers every other prompt with Enter until the default one is back.
bool ComponentBody::acSkipPrompt(const std::string& defaultPrompt) {
  return AwaitPrompt("acSkipPrompt", [&](const std::string& prompt) {
    if (prompt == defaultPrompt) return true;
    // The Order result is not checked; the loop goes on polling until the default prompt returns
    // or the time runs out.
    Order("acSkipPrompt", kPost, {kEnter});
    return false;
  });
}

bool ComponentBody::acGetHistory(const std::string& markers, std::vector<std::string>& lines) {
  CadReply reply = Ask("acGetHistory", kGetHistory, {markers}, kNoHistory);
  lines = reply.fields;
  // Markers with nothing between them: still an element 0 for the caller to read.
  if (reply && lines.empty()) lines.push_back("");
  return static_cast<bool>(reply);
}

bool ComponentBody::acGetVar(const std::string& name, std::string& value) {
  CadReply reply = Ask("acGetVar", kGetVar, {name});
  value = reply.Field(0);
  // An empty value counts as a missing variable.
  return reply && (!value.empty() || Fail(kNoVariable, "acGetVar: " + name));
}

bool ComponentBody::acSetCLayer(const std::string& layer,
                                const std::vector<std::string>& properties) {
  // A name of blanks alone is refused before anything is asked.
  if (Trim(layer).empty()) return Fail(kNoLayerName, "acSetCLayer");
  std::vector<std::string> fields = {layer};
  // The properties follow the layer name as further fields of the same request.
  fields.insert(fields.end(), properties.begin(), properties.end());
  return Order("acSetCLayer", kSetCurrentLayer, fields);
}

bool ComponentBody::acSelect(const std::string& mode, std::int32_t& count) {
  count = 0;
  // Only the mode PICKED, in any letter case, is taken; the count comes from the CAD's
  // pre-selection.
  if (UCase(mode) != "PICKED") return Fail(kBadMode, "acSelect: " + mode);
  CadReply reply = Ask("acSelect", kTakePreSelection);
  if (!reply) return false;
  std::optional<long long> number = NumberOf(reply.Field(0));
  if (!number) return Fail(kBadAnswer, "acSelect");
  count = static_cast<std::int32_t>(*number);
  return true;
}

bool ComponentBody::acFilter(const std::string& property, const std::string& layer) {
  // Only one property name is accepted, compared exactly.
  if (property != "画層") return Fail(kBadProperty, "acFilter: " + property);
  return Order("acFilter", kSelectLayer, {layer});
}

bool ComponentBody::shOpen(const std::string& path) {
  auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", Utf8ToWide(path).c_str(),
                                                        nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecuteW returns a value above 32 on success; 32 or less is an error code.
  return result > 32 || Fail(kNotOpened, "shOpen: " + path);
}

void ComponentBody::acActivate() {
  // The CAD may take the foreground only when the caller, which has it, lets it.
  DWORD cadProcess = 0;
  GetWindowThreadProcessId(CadClient::CadWindow(), &cadProcess);
  // Without a CAD window the process id stays 0, and Demand then raises the client's failure.
  if (cadProcess) AllowSetForegroundWindow(cadProcess);
  Demand("acActivate", kActivate);
}

void ComponentBody::acSetWindowState(std::int16_t state) {
  Demand("acSetWindowState", kSetWindowState, {std::to_string(state)});
}

void ComponentBody::VbSendKeys(const std::string& keys) {
  Demand("VbSendKeys", kSendKeys, {keys});
}

std::int32_t ComponentBody::acShowMessage(const std::string& text, std::int32_t buttons,
                                          const std::string& title) {
  // Owned by the CAD, which is in front while the caller asks; brought forward so it never hides
  // behind it.
  int pressed = MessageBoxW(CadClient::CadWindow(), Utf8ToWide(text).c_str(),
                            Utf8ToWide(title).c_str(),
                            static_cast<UINT>(buttons) | MB_SETFOREGROUND);
  // MessageBoxW returns 0 only when it fails.
  if (pressed == 0) Raise(kNoMessageBox, "acShowMessage");
  return pressed;
}

void ComponentBody::Wait(std::int32_t milliseconds) {
  // Unlike SleepAnsweringSentMessages, this wait wakes on any input and dispatches it, so the
  // caller's own timers and windows run meanwhile.
  ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(std::max(milliseconds, 0));
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_ALLINPUT, 0);
    // A quit request is not ours to take: the caller's loop ends on it.
    if (!DispatchPendingMessages()) return;
  }
}

}  // namespace tolvane::standin
