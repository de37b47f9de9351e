/*
 * Implements the component's calls that need a CAD. Query calls clear their outputs and return
 * false, while calls that act on the CAD window record the not-attached message and throw a
 * ComponentError from Halyard.Body. The factory creates components only for that prog ID while it
 * is registered.
 */
#include "sim/sim_remote_body.h"

namespace tolvane::sim {
namespace {

constexpr char kNotAttached[] = "AutoCADに接続されていません。";

}  // namespace

// lastError_ is set before the throw so that ErrDescription and ErrSource report the failure
// afterwards; nothing here clears it again.
void SimRemoteBody::NotAttached() {
  lastError_ = kNotAttached;
  throw ComponentError(kNotAttached, "Halyard.Body");
}

bool SimRemoteBody::acGetPrompt(std::string& line, std::optional<bool>) {
  line.clear();
  return false;
}

bool SimRemoteBody::acSendCommand(const std::string&, const std::string&, std::int32_t& index) {
  index = -1;
  return false;
}

bool SimRemoteBody::acGetHistory(std::vector<std::string>& lines, const std::string&, bool) {
  lines.clear();
  return false;
}

bool SimRemoteBody::acGetVar(const std::string&, std::string& value) {
  value.clear();
  return false;
}

bool SimRemoteBody::acSelect(const std::string&, std::int32_t& count, const std::string&, bool) {
  count = 0;
  return false;
}

bool SimRemoteBody::acFilter(const std::string&, const std::string&, std::string& value) {
  value.clear();
  return false;
}

// No return statement is needed, because NotAttached is [[noreturn]].
std::int32_t SimRemoteBody::acShowMessage(const std::string&, std::int32_t, const std::string&) {
  NotAttached();
}

// The prog ID is compared exactly, case included, and each component takes the factory's version
// as it stands at this call.
std::unique_ptr<RemoteBody> SimRemoteBodyFactory::Create(const std::string& progId) {
  if (!registered_ || progId != "Halyard.Body") {
    throw ComponentError("ActiveX コンポーネントはオブジェクトを作成できません。", "Tolvane");
  }
  return std::make_unique<SimRemoteBody>(version_);
}

}  // namespace tolvane::sim
