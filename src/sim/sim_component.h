// The remote-control component over the simulated CAD: every member the program calls, with the
// results it relies on. Each call takes a millisecond of virtual time, and the calls that wait for
// the CAD (acSendCommand, acSkipPrompt) wait on the clock, bounded by CommandTimeOut. A test can make chosen members fail, by
// answering False or by raising an error, to reach the program's failure paths.
#pragma once

#include <map>
#include <optional>

#include "platform/remote_body.h"
#include "sim/sim_cad_process.h"
#include "sim/sim_clock.h"
#include "sim/sim_ui.h"

namespace tolvane::sim {

enum class Failure { ReturnFalse, Raise };

// What the component is told to do wrong, shared by every instance of it on the machine.
class ComponentFailures {
 public:
  // The next `times` calls of `member` fail (every call when `times` is negative).
  void Fail(const std::string& member, Failure how, int times = -1) {
    failures_[member] = {how, times};
  }
  void Clear() { failures_.clear(); }
  // The failure of this call of `member`, if any; counts it.
  std::optional<Failure> Take(const std::string& member);

 private:
  struct Planned {
    Failure how;
    int times;
  };
  std::map<std::string, Planned> failures_;
};

// The component's world: the CAD, the desktop, the clock and the user who answers its messages.
struct ComponentWorld {
  SimCadProcess& cad;
  SimDesktop& desktop;
  SimClock& clock;
  SimUi& ui;
  ComponentFailures& failures;
};

class SimComponent : public RemoteBody {
 public:
  // `madeFor`: the release whose idle prompt the component reports; none, the CAD's own.
  SimComponent(ComponentWorld world, std::string version, std::string acadVersion,
               std::optional<CadRelease> madeFor = std::nullopt)
      : world_(world),
        version_(std::move(version)),
        acadVersion_(std::move(acadVersion)),
        madeFor_(madeFor) {}

  std::string Version() override;
  bool Connect(std::optional<bool> attachToRunning) override;
  WindowHandle MainWindowHandle() override;
  std::uint32_t MainWindowThreadID() override;
  WindowHandle TextWindowHandle() override;
  std::string AcadVersion() override;
  std::int32_t CommandTimeOut() override;
  void SetCommandTimeOut(std::int32_t milliseconds) override;
  std::string DefaultPrompt() override;
  std::string DefaultPromptReal() override;
  bool acGetPrompt(std::string& line, std::optional<bool> real) override;
  bool acPostCommand(const std::string& command) override;
  bool acPostEnter() override;
  bool acSendCommand(const std::string& command, const std::string& awaitedPrompts,
                     std::int32_t& index) override;
  bool acSkipPrompt(const std::string& defaultPrompt) override;
  bool acGetHistory(std::vector<std::string>& lines, const std::string& markers,
                    bool flag) override;
  bool acGetVar(const std::string& name, std::string& value) override;
  bool acSetCLayer(const std::string& layer, LayerProperties* properties) override;
  bool acSelect(const std::string& filter, std::int32_t& count, const std::string& mode,
                bool flag) override;
  bool acFilter(const std::string& property, const std::string& filter,
                std::string& value) override;
  void acActivate() override;
  void acSetWindowState(std::int16_t state) override;
  std::int32_t acShowMessage(const std::string& text, std::int32_t buttons,
                             const std::string& title) override;
  void Wait(std::int32_t& milliseconds) override;
  void VbSendKeys(const std::string& keys) override;
  std::string ErrDescription() override { return errorDescription_; }
  std::string ErrSource() override { return errorSource_; }
  std::string ErrDetail() override { return errorDetail_; }

  // What acPostCommand, VbSendKeys and acSetWindowState were given, for tests.
  const std::vector<std::string>& PostedCommands() const { return postedCommands_; }
  const std::vector<std::string>& SentKeys() const { return sentKeys_; }
  std::int16_t WindowState() const { return windowState_; }
  // How often `member` has been called on this instance: each call is a trip to the CAD.
  int Calls(const std::string& member) const {
    auto found = calls_.find(member);
    return found == calls_.end() ? 0 : found->second;
  }

 private:
  // Takes the call's time and its planned failure. False: the call answers False. A raised
  // failure throws from here.
  bool Enter(const std::string& member);
  // Enter for a call that needs a running CAD: False (or an error) without one.
  bool EnterCad(const std::string& member);
  [[noreturn]] void Raise(const std::string& member, const std::string& description);
  // The idle prompt of the release the component is made for.
  std::string IdlePrompt() const;
  // Waits until `done` holds, at most CommandTimeOut, letting the CAD move on meanwhile.
  bool WaitFor(const std::function<bool()>& done);

  ComponentWorld world_;
  std::string version_;
  std::string acadVersion_;
  std::optional<CadRelease> madeFor_;
  std::int32_t commandTimeOut_ = 5000;
  std::int16_t windowState_ = 1;
  std::vector<std::string> postedCommands_;
  std::vector<std::string> sentKeys_;
  std::map<std::string, int> calls_;
  std::string errorDescription_;
  std::string errorSource_;
  std::string errorDetail_;
};

// Creates the component for every caller on the machine, or fails as an unregistered one does.
class SimComponentFactory : public RemoteBodyFactory {
 public:
  explicit SimComponentFactory(ComponentWorld world) : world_(world) {}

  void SetVersion(std::string version) { version_ = std::move(version); }
  void SetAcadVersion(std::string acadVersion) { acadVersion_ = std::move(acadVersion); }
  void SetRegistered(bool registered) { registered_ = registered; }
  // Registered for programs of that bitness only, which is not this program's.
  void SetRegisteredForOtherBitness(int bits) {
    registered_ = false;
    otherBitness_ = bits;
  }
  // A component is made for the CAD it drives and reports that release's idle prompt. Set, the
  // components created from now on report this release's instead, whatever the CAD is: an older
  // component beside a current CAD. Their own waits still compare exactly.
  void SetMadeFor(std::optional<CadRelease> release) { madeFor_ = release; }
  std::unique_ptr<RemoteBody> Create(const std::string& progId) override;

 private:
  ComponentWorld world_;
  std::string version_ = "311";
  std::string acadVersion_ = "2006";
  std::optional<CadRelease> madeFor_;
  bool registered_ = true;
  std::optional<int> otherBitness_;
};

// Whether `text` matches `pattern`, where "*" stands for any run of characters and "?" for one.
bool MatchesPrompt(const std::string& text, const std::string& pattern);

}  // namespace tolvane::sim
