// The remote-control component as far as the program's start needs it: its version, whether it
// can be created at all, and a CAD that is not running. Calls that need a CAD fail as the
// component's do when none is attached.
#pragma once

#include "platform/remote_body.h"

namespace tolvane::sim {

class SimRemoteBody : public RemoteBody {
 public:
  explicit SimRemoteBody(std::string version) : version_(std::move(version)) {}

  std::string Version() override { return version_; }
  bool Connect(std::optional<bool>) override { return false; }
  WindowHandle MainWindowHandle() override { return 0; }
  std::uint32_t MainWindowThreadID() override { return 0; }
  WindowHandle TextWindowHandle() override { return 0; }
  std::string AcadVersion() override { return {}; }
  std::int32_t CommandTimeOut() override { return commandTimeOut_; }
  void SetCommandTimeOut(std::int32_t milliseconds) override { commandTimeOut_ = milliseconds; }
  std::string DefaultPrompt() override { return {}; }
  std::string DefaultPromptReal() override { return {}; }
  bool acGetPrompt(std::string& line, std::optional<bool>) override;
  bool acPostCommand(const std::string&) override { return false; }
  bool acPostEnter() override { return false; }
  bool acSendCommand(const std::string&, const std::string&, std::int32_t& index) override;
  bool acSkipPrompt(const std::string&) override { return false; }
  bool acGetHistory(std::vector<std::string>& lines, const std::string&, bool) override;
  bool acGetVar(const std::string&, std::string& value) override;
  bool acSetCLayer(const std::string&, LayerProperties*) override { return false; }
  bool acSelect(const std::string&, std::int32_t& count, const std::string&, bool) override;
  bool acFilter(const std::string&, const std::string&, std::string& value) override;
  void acActivate() override { NotAttached(); }
  void acSetWindowState(std::int16_t) override { NotAttached(); }
  std::int32_t acShowMessage(const std::string&, std::int32_t, const std::string&) override;
  void Wait(std::int32_t&) override {}
  void VbSendKeys(const std::string&) override { NotAttached(); }
  std::string ErrDescription() override { return lastError_; }
  std::string ErrSource() override { return lastError_.empty() ? "" : "Halyard.Body"; }
  std::string ErrDetail() override { return {}; }

 private:
  [[noreturn]] void NotAttached();

  std::string version_;
  std::int32_t commandTimeOut_ = 5000;
  std::string lastError_;
};

// Creates components of the given version, or fails as an unregistered one does.
class SimRemoteBodyFactory : public RemoteBodyFactory {
 public:
  void SetVersion(std::string version) { version_ = std::move(version); }
  void SetRegistered(bool registered) { registered_ = registered; }
  std::unique_ptr<RemoteBody> Create(const std::string& progId) override;

 private:
  std::string version_ = "311";
  bool registered_ = true;
};

}  // namespace tolvane::sim
