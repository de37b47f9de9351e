/*
 * Answers one WM_COPYDATA request. Its bytes are split into fields, the server answers them
 * according to the request kind, and the answer's fields are joined and sent back to the window
 * whose handle arrived in wParam.
 */
#include "standin/request_channel.h"

#include <string>
#include <vector>

#include "standin/standin_client.h"
#include "standin/standin_protocol.h"

namespace tolvane::standin {
namespace {

constexpr UINT kReplyTimeoutMs = 1000;

void SendReply(HWND mainWindow, HWND replyWindow, const std::vector<std::string>& fields) {
  std::string text = JoinFields(fields);
  COPYDATASTRUCT reply = {};
  reply.dwData = kReply;
  // The joined text is sent without a terminator; its byte count alone bounds it.
  reply.cbData = static_cast<DWORD>(text.size());
  reply.lpData = text.data();
  // The caller waits in its SendMessage for this; a caller gone meanwhile must not hold the CAD.
  SendMessageTimeoutW(replyWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(mainWindow),
                      reinterpret_cast<LPARAM>(&reply), SMTO_ABORTIFHUNG, kReplyTimeoutMs,
                      nullptr);
}

}  // namespace

LRESULT ServeRequest(RequestServer& server, HWND mainWindow, WPARAM replyWindow,
                     const COPYDATASTRUCT& request) {
  std::optional<std::vector<std::string>> answer = server.Answer(
      request.dwData, SplitFields({static_cast<const char*>(request.lpData), request.cbData}));
  // No answer means no reply; the caller learns of this from the 0 result.
  if (!answer) return 0;
  SendReply(mainWindow, reinterpret_cast<HWND>(replyWindow), *answer);
  return 1;
}

}  // namespace tolvane::standin
