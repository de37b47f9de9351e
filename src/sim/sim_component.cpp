/*
 * Answers each member of the remote-control interface from the simulated machine. Every member
 * first passes through Enter, which spends kCallTime of virtual time, counts the call and applies
 * any planned failure; members that need the CAD use EnterCad, which also requires a running CAD
 * process. The waiting members poll through WaitFor, which spends kPollTime between checks so that
 * scheduled events let the CAD move on. Raise records the Err fields before throwing, and the
 * factory hands each caller a fresh instance over the same shared world.
 */
#include "sim/sim_component.h"

#include "base/text.h"
#include "sim/sim_cad_wording.h"
#include "sim/sim_component_rules.h"

namespace tolvane::sim {
namespace {

constexpr char kSource[] = "Halyard.Body";
constexpr char kNotAttached[] = "AutoCADに接続されていません。";
constexpr std::uint64_t kCallTime = 1;
constexpr std::uint64_t kPollTime = 10;

// A "*" tries every rest of the text, from the whole text down to the empty one: "*-P" against
// "A-P" succeeds once the rest is "-P". A "?" takes any one character, and anything else must
// equal the text's first character with case counting. Mid(text, 2) is the text after its first
// character.
bool Matches(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return text.empty();
  if (pattern.substr(0, 1) == "*") {
    for (long skip = 0; skip <= Len(text); ++skip) {
      if (Matches(Mid(text, skip + 1), pattern.substr(1))) return true;
    }
    return false;
  }
  if (text.empty()) return false;
  std::string first = Left(pattern, 1);
  if (first != "?" && first != Left(text, 1)) return false;
  return Matches(Mid(text, 2), Mid(pattern, 2));
}

// A prompt as the component compares it: without the ">>" of a transparent command.
std::string PlainPrompt(const std::string& prompt) {
  // A prompt made only of '>' characters, or an empty one, comes back empty.
  size_t start = prompt.find_first_not_of('>');
  return start == std::string::npos ? std::string() : prompt.substr(start);
}

}  // namespace

bool MatchesPrompt(const std::string& text, const std::string& pattern) {
  return Matches(text, pattern);
}

std::optional<Failure> ComponentFailures::Take(const std::string& member) {
  // A member with no plan, or whose count has run down to 0, does not fail. A negative count fails
  // every call. Fail(m, Raise, 2) makes the next two calls raise and the third pass, leaving the
  // entry at 0.
  auto found = failures_.find(member);
  if (found == failures_.end() || found->second.times == 0) return std::nullopt;
  if (found->second.times > 0) --found->second.times;
  return found->second.how;
}

void SimComponent::Raise(const std::string& member, const std::string& description) {
  // The Err fields are filled before the throw, so ErrDescription, ErrSource and ErrDetail
  // describe the error after the caller catches it.
  errorDescription_ = description;
  errorSource_ = kSource;
  errorDetail_ = member;
  throw ComponentError(description, kSource, member);
}

bool SimComponent::Enter(const std::string& member) {
  // The time is spent and the call counted even when the call then fails.
  world_.clock.Spend(kCallTime);
  ++calls_[member];
  std::optional<Failure> failure = world_.failures.Take(member);
  if (!failure) return true;
  // ReturnFalse only makes Enter answer false. Raise throws with "<member> に失敗しました。" as the
  // description.
  if (*failure == Failure::Raise) Raise(member, member + " に失敗しました。");
  return false;
}

bool SimComponent::EnterCad(const std::string& member) {
  // Enter runs first, so a planned Raise throws even with no CAD running; Running is asked only
  // when Enter passed.
  return Enter(member) && world_.cad.Running();
}

bool SimComponent::WaitFor(const std::function<bool()>& done) {
  // Each round checks the CAD, then done, then the timeout, and only then spends kPollTime. With
  // the default 5000, done is checked at 0, 10, …, 5000 ms, which is 501 times. A timeout of 0 or
  // below checks once and spends nothing.
  for (std::int32_t waited = 0;; waited += static_cast<std::int32_t>(kPollTime)) {
    if (!world_.cad.Running()) return false;
    if (done()) return true;
    if (waited >= commandTimeOut_) return false;
    world_.clock.Spend(kPollTime);
  }
}

std::string SimComponent::Version() {
  // Enter's answer is ignored here, so a ReturnFalse plan has no effect and only Raise changes the
  // outcome. The same holds for CommandTimeOut and DefaultPrompt.
  Enter("Version");
  return version_;
}

// The attach flag is ignored.
bool SimComponent::Connect(std::optional<bool>) { return EnterCad("Connect"); }

WindowHandle SimComponent::MainWindowHandle() {
  // Handle 0 stands for a failed call or a CAD that is not running.
  return EnterCad("MainWindowHandle") ? world_.cad.MainWindow() : 0;
}

std::uint32_t SimComponent::MainWindowThreadID() {
  return EnterCad("MainWindowThreadID") ? SimCadProcess::kThreadId : 0;
}

WindowHandle SimComponent::TextWindowHandle() {
  return EnterCad("TextWindowHandle") ? world_.cad.TextWindow() : 0;
}

std::string SimComponent::AcadVersion() {
  // A CAD that is not running and a ReturnFalse plan both become a raised kNotAttached error.
  if (!EnterCad("AcadVersion")) Raise("AcadVersion", kNotAttached);
  return acadVersion_;
}

std::int32_t SimComponent::CommandTimeOut() {
  Enter("CommandTimeOut");
  return commandTimeOut_;
}

void SimComponent::SetCommandTimeOut(std::int32_t milliseconds) {
  // A failed call keeps the previous timeout.
  if (Enter("SetCommandTimeOut")) commandTimeOut_ = milliseconds;
}

std::string SimComponent::IdlePrompt() const {
  // A set madeFor_ overrides the release of the running CAD.
  return IdlePromptOf(madeFor_.value_or(world_.cad.Release()));
}

std::string SimComponent::DefaultPrompt() {
  Enter("DefaultPrompt");
  return IdlePrompt();
}

std::string SimComponent::DefaultPromptReal() {
  Enter("DefaultPromptReal");
  // The idle line as a prompt reading gives it: the prompt and its blank.
  return IdlePrompt() + " ";
}

bool SimComponent::acGetPrompt(std::string& line, std::optional<bool>) {
  // The line is cleared first, so every failure leaves it empty.
  line.clear();
  if (!EnterCad("acGetPrompt")) return false;
  line = world_.cad.Cad().Line();
  return true;
}

bool SimComponent::acPostCommand(const std::string& command) {
  if (!EnterCad("acPostCommand")) return false;
  postedCommands_.push_back(command);
  world_.cad.Cad().Post(command);
  return true;
}

bool SimComponent::acPostEnter() {
  if (!EnterCad("acPostEnter")) return false;
  world_.cad.Cad().Enter();
  return true;
}

bool SimComponent::acSendCommand(const std::string& command, const std::string& awaitedPrompts,
                                 std::int32_t& index) {
  // The index stays -1 on failure, on timeout, or when the CAD stops.
  index = -1;
  if (!EnterCad("acSendCommand")) return false;
  world_.cad.Cad().Post(command);
  // Alternatives are tried in order and the first match wins. With "X*|Y" and the prompt "Y",
  // index becomes 1.
  std::vector<std::string> alternatives = Split(awaitedPrompts, "|");
  return WaitFor([&] {
    // The leading ">>" is stripped, so a prompt inside a transparent command matches the same
    // patterns.
    std::string prompt = PlainPrompt(world_.cad.Cad().Prompt());
    for (size_t i = 0; i < alternatives.size(); ++i) {
      if (Matches(prompt, alternatives[i])) {
        index = static_cast<std::int32_t>(i);
        return true;
      }
    }
    return false;
  });
}

// Answers every prompt with Enter until the default prompt is back.
bool SimComponent::acSkipPrompt(const std::string& defaultPrompt) {
  if (!EnterCad("acSkipPrompt")) return false;
  return WaitFor([&] {
    // Compared exactly, without patterns or stripping ">". Each poll that finds another prompt
    // presses Enter, and then 10 ms pass before the next look.
    if (world_.cad.Cad().Prompt() == defaultPrompt) return true;
    world_.cad.Cad().Enter();
    return false;
  });
}

bool SimComponent::acGetHistory(std::vector<std::string>& lines, const std::string& markers,
                                bool) {
  lines.clear();
  if (!EnterCad("acGetHistory")) return false;
  std::optional<std::vector<std::string>> listing =
      HistoryListing(world_.cad.Cad().History(), markers);
  // Markers that are not a pair, or a first marker absent from the history, answer false with
  // lines left empty.
  if (!listing) return false;
  lines = std::move(*listing);
  return true;
}

bool SimComponent::acGetVar(const std::string& name, std::string& value) {
  value.clear();
  if (!EnterCad("acGetVar")) return false;
  value = world_.cad.Cad().GetVar(name);
  // An empty value counts as failure.
  return !value.empty();
}

bool SimComponent::acSetCLayer(const std::string& layer, LayerProperties* properties) {
  // A blank name is refused only after the call has been timed and counted.
  if (!EnterCad("acSetCLayer") || Trim(layer).empty()) return false;
  SimCad& cad = world_.cad.Cad();
  std::optional<CadLayer> created;
  // Without properties, SetCurrentLayer receives no layer to create.
  if (properties) created = LayerOf(layer, *properties);
  cad.SetCurrentLayer(layer, created);
  return true;
}

bool SimComponent::acSelect(const std::string&, std::int32_t& count, const std::string& mode,
                            bool) {
  count = 0;
  // Any mode other than "PICKED", in whatever case, answers false with count 0.
  if (!EnterCad("acSelect") || UCase(mode) != "PICKED") return false;
  // The picked objects become the CAD's previous selection, which "CHPROP P" then takes.
  count = world_.cad.Cad().TakePreSelection();
  return true;
}

bool SimComponent::acFilter(const std::string& property, const std::string&,
                            std::string& value) {
  // The property must be exactly "画層". The filter argument is not used.
  if (!EnterCad("acFilter") || property != "画層") return false;
  // The CAD is left selecting, objects of that layer only; "ALL" and Enter finish it.
  world_.cad.Cad().StartLayerSelection(value);
  return true;
}

void SimComponent::acActivate() {
  if (!EnterCad("acActivate")) Raise("acActivate", kNotAttached);
  world_.desktop.ForceForeground(world_.cad.MainWindow());
}

void SimComponent::acSetWindowState(std::int16_t state) {
  if (!EnterCad("acSetWindowState")) Raise("acSetWindowState", kNotAttached);
  windowState_ = state;
}

std::int32_t SimComponent::acShowMessage(const std::string& text, std::int32_t buttons,
                                         const std::string& title) {
  // Uses Enter rather than EnterCad, so a message box works with no CAD running. The answer is the
  // button the simulated user gives.
  if (!Enter("acShowMessage")) Raise("acShowMessage", kNotAttached);
  return world_.ui.MessageBox(text, title, buttons);
}

void SimComponent::Wait(std::int32_t& milliseconds) {
  // A zero or negative value spends only the call time, and the argument is never written back.
  if (Enter("Wait") && milliseconds > 0) world_.clock.Spend(static_cast<std::uint64_t>(milliseconds));
}

void SimComponent::VbSendKeys(const std::string& keys) {
  if (!EnterCad("VbSendKeys")) Raise("VbSendKeys", kNotAttached);
  // The keys are only recorded, not delivered to any window.
  sentKeys_.push_back(keys);
}

std::unique_ptr<RemoteBody> SimComponentFactory::Create(const std::string& progId) {
  constexpr char kCannotCreate[] = "ActiveX コンポーネントはオブジェクトを作成できません。";
  // The bitness check comes first and applies only to kSource. SetRegisteredForOtherBitness also
  // clears registered_, so any other progId falls through to the plain error below.
  if (otherBitness_ && progId == kSource) throw ComponentOfOtherBitness(kCannotCreate, *otherBitness_);
  if (!registered_ || progId != kSource) throw ComponentError(kCannotCreate, "Tolvane");
  // Each instance starts with its own 5000 ms timeout, call counts and records, while sharing the
  // world and its planned failures.
  return std::make_unique<SimComponent>(world_, version_, acadVersion_, madeFor_);
}

}  // namespace tolvane::sim
