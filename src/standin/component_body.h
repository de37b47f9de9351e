// What the stand-in component does, member by member, in the system's own types: it asks the
// stand-in CAD through the client. A member with a Boolean answer reports a failure as False; the
// others raise it as a ComponentError. Either way the failure's texts are kept for ErrDescription,
// ErrSource and ErrDetail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/remote_body.h"
#include "standin/standin_client.h"

namespace tolvane::standin {

inline constexpr char kComponentSource[] = "Halyard.Body";

class ComponentBody {
 public:
  std::string Version() const { return "311"; }
  std::string AcadVersion() const { return "2006"; }
  // The idle prompt of the CAD's release, as the component made for that CAD gives it; the older
  // releases' when no CAD answers.
  std::string DefaultPrompt();

  bool Connect() const;
  // 0 when no CAD runs.
  std::int32_t MainWindowHandle() const;
  std::int32_t MainWindowThreadID() const;
  std::int32_t TextWindowHandle();

  std::int32_t CommandTimeOut() const { return commandTimeOutMs_; }
  void SetCommandTimeOut(std::int32_t milliseconds);

  bool acGetPrompt(std::string& line);
  bool acPostCommand(const std::string& command);
  bool acPostEnter();
  bool acSendCommand(const std::string& command, const std::string& prompts, std::int32_t& index);
  bool acWaitPrompt(const std::string& prompts, std::int32_t& index);
  bool acSkipPrompt(const std::string& defaultPrompt);
  bool acGetHistory(const std::string& markers, std::vector<std::string>& lines);
  bool acGetVar(const std::string& name, std::string& value);
  // `properties`: none, or colour, linetype, lineweight and plot flag.
  bool acSetCLayer(const std::string& layer, const std::vector<std::string>& properties);
  bool acSelect(const std::string& mode, std::int32_t& count);
  bool acFilter(const std::string& property, const std::string& layer);
  bool shOpen(const std::string& path);

  void acActivate();
  void acSetWindowState(std::int16_t state);
  void VbSendKeys(const std::string& keys);
  std::int32_t acShowMessage(const std::string& text, std::int32_t buttons,
                             const std::string& title);
  void Wait(std::int32_t milliseconds);

  const std::string& ErrDescription() const { return errDescription_; }
  const std::string& ErrSource() const { return errSource_; }
  const std::string& ErrDetail() const { return errDetail_; }

 private:
  // The CAD's reply for `member`; a failure is noted, `refused` telling of a request the CAD
  // would not take.
  CadReply Ask(const char* member, Request request, const std::vector<std::string>& fields = {},
               const char* refused = nullptr);
  // As Ask, raising the failure.
  CadReply Demand(const char* member, Request request,
                  const std::vector<std::string>& fields = {});
  // Asks for something the CAD confirms with "1".
  bool Order(const char* member, Request request, const std::vector<std::string>& fields);
  // Reads the command line until `done` holds for its prompt, at most CommandTimeOut long.
  template <typename Condition>
  bool AwaitPrompt(const char* member, Condition done);
  // Keeps the texts; answers False.
  bool Fail(const std::string& description, const std::string& detail);
  [[noreturn]] void Raise(const std::string& description, const std::string& detail);

  CadClient client_;
  std::int32_t commandTimeOutMs_ = 5000;
  std::string errDescription_;
  std::string errSource_;
  std::string errDetail_;
};

}  // namespace tolvane::standin
