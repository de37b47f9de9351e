// The remote-control component, reached by late binding: every member called by its name.
#pragma once

#include "platform/remote_body.h"
#include "win32/dispatch.h"

namespace tolvane {

class WinRemoteBody : public RemoteBody {
 public:
  explicit WinRemoteBody(DispatchObject object) : object_(std::move(object)) {}

  std::string Version() override;
  // attachToRunning is optional, so a call may leave it out entirely rather than passing true or
  // false.
  bool Connect(std::optional<bool> attachToRunning) override;
  WindowHandle MainWindowHandle() override;
  std::uint32_t MainWindowThreadID() override;
  WindowHandle TextWindowHandle() override;
  std::string AcadVersion() override;
  std::int32_t CommandTimeOut() override;
  void SetCommandTimeOut(std::int32_t milliseconds) override;
  std::string DefaultPrompt() override;
  std::string DefaultPromptReal() override;

  // The prompt comes back through line, which is taken by non-const reference; real is optional
  // and may be left out.
  bool acGetPrompt(std::string& line, std::optional<bool> real) override;
  bool acPostCommand(const std::string& command) override;
  bool acPostEnter() override;
  // index is taken by non-const reference, so the call can write a value back into the caller's
  // variable.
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
  // milliseconds is taken by non-const reference, so the call may change the caller's variable.
  void Wait(std::int32_t& milliseconds) override;
  void VbSendKeys(const std::string& keys) override;

  // These three return the component's error texts, which the private ErrorText reads by member
  // name.
  std::string ErrDescription() override;
  std::string ErrSource() override;
  std::string ErrDetail() override;

 private:
  // Calls a member; an error the component raised carries the component's own texts of it.
  ComVariant Call(const std::string& member, std::vector<ComVariant> arguments = {});
  // One of the component's error texts, empty when even that cannot be read.
  std::string ErrorText(const std::string& member) noexcept;

  // The one dispatch object, moved in at construction and held for the body's whole life.
  DispatchObject object_;
};

// Create returns a body that the caller owns outright.
class WinRemoteBodyFactory : public RemoteBodyFactory {
 public:
  std::unique_ptr<RemoteBody> Create(const std::string& progId) override;
};

}  // namespace tolvane
