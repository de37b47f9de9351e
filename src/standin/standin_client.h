// The caller's side of the stand-in protocol: one request to the stand-in CAD and its reply. Used
// by the stand-in component, its tests and the end-to-end test driver.
#pragma once

#include "win32/windows_api.h"

#include <string>
#include <string_view>
#include <vector>

#include "standin/standin_protocol.h"

namespace tolvane::standin {

// A message's fields joined by kFieldSeparator, and split again; no text is no field at all.
std::string JoinFields(const std::vector<std::string>& fields);
std::vector<std::string> SplitFields(std::string_view data);

// A request's outcome: the reply's fields when the CAD answered.
struct CadReply {
  enum Outcome { kAnswered, kNoCad, kNoAnswer, kRefused };
  Outcome outcome;
  std::vector<std::string> fields;

  explicit operator bool() const { return outcome == kAnswered; }
  // A field of the reply; empty beyond its last.
  std::string Field(size_t index) const { return index < fields.size() ? fields[index] : ""; }
};

class CadClient {
 public:
  // A hung CAD costs a request at most this long.
  static constexpr UINT kDefaultTimeoutMs = 5000;

  explicit CadClient(UINT timeoutMs = kDefaultTimeoutMs) : timeoutMs_(timeoutMs) {}
  ~CadClient();
  CadClient(const CadClient&) = delete;
  CadClient& operator=(const CadClient&) = delete;

  // The stand-in CAD's main window, or null when none runs.
  static HWND CadWindow();

  // No CAD runs, it did not answer within the time-out, or it refused the request (one it does not
  // know, or cannot fulfil). Call it on one thread only: the one its reply window lives on.
  CadReply Ask(Request request, const std::vector<std::string>& fields = {});

 private:
  HWND ReplyWindow();

  UINT timeoutMs_;
  HWND replyWindow_ = nullptr;
};

}  // namespace tolvane::standin
