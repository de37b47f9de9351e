#include "standin/request_channel.h"

#include <string>
#include <vector>

#include "base/text.h"
#include "standin/standin_protocol.h"

namespace tolvane::standin {
namespace {

const std::string kSeparator(1, kFieldSeparator);
constexpr UINT kReplyTimeoutMs = 1000;

std::vector<std::string> FieldsOf(const COPYDATASTRUCT& request) {
  std::string text(static_cast<const char*>(request.lpData), request.cbData);
  return Split(text, kSeparator);
}

void SendReply(HWND mainWindow, HWND replyWindow, const std::vector<std::string>& fields) {
  std::string text = Join(fields, kSeparator);
  COPYDATASTRUCT reply = {};
  reply.dwData = kReply;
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
  std::optional<std::vector<std::string>> answer =
      server.Answer(request.dwData, request.lpData ? FieldsOf(request) : std::vector<std::string>{});
  if (!answer) return 0;
  SendReply(mainWindow, reinterpret_cast<HWND>(replyWindow), *answer);
  return 1;
}

}  // namespace tolvane::standin
