// The caller's side of the stand-in protocol against a CAD window on another thread: the reply
// arrives while the request waits, and neither a missing nor a hung CAD holds the caller.
#include <gtest/gtest.h>

#include "standin/standin_client.h"
#include "tests/win32/fake_cad_window.h"

namespace tolvane {
namespace {

using standin::CadClient;
using standin::CadReply;
using testing::CadRequest;
using testing::FakeCadWindow;

TEST(StandInClient, FieldsKeepEveryCharacterAndNoTextIsNoField) {
  const std::vector<std::string> fields = {"LINE", std::string("a\0b", 3), "", "ｺﾏﾝﾄﾞ: "};
  EXPECT_EQ(standin::SplitFields(standin::JoinFields(fields)), fields);
  EXPECT_TRUE(standin::SplitFields("").empty());
}

TEST(StandInClient, ARequestGetsTheCadsReplyAndTheCadGetsItsFields) {
  FakeCadWindow cad([](const CadRequest& request) -> std::optional<std::vector<std::string>> {
    if (request.request != standin::kGetHistory) return std::nullopt;
    return std::vector<std::string>{"a\r\nb", "a", "b"};
  });
  CadClient client;
  ASSERT_EQ(CadClient::CadWindow(), cad.Handle());

  CadReply reply = client.Ask(standin::kGetHistory, {"一覧|現在の画層:"});
  EXPECT_EQ(reply.outcome, CadReply::kAnswered);
  EXPECT_EQ(reply.fields, (std::vector<std::string>{"a\r\nb", "a", "b"}));
  // A request the CAD does not take is no reply, not an empty one.
  EXPECT_EQ(client.Ask(standin::kTranscript).outcome, CadReply::kRefused);
  EXPECT_EQ(cad.Requests(), (std::vector<CadRequest>{{standin::kGetHistory, {"一覧|現在の画層:"}},
                                                     {standin::kTranscript, {}}}));
}

TEST(StandInClient, NoCadOrAHungOneIsNoReplyWithinTheTimeOut) {
  ASSERT_EQ(CadClient::CadWindow(), nullptr) << "a CAD window of another test is still there";
  CadClient client(200);
  EXPECT_EQ(client.Ask(standin::kGetPrompt).outcome, CadReply::kNoCad);

  FakeCadWindow hung([](const CadRequest&) {
    Sleep(600);
    return std::optional<std::vector<std::string>>(std::vector<std::string>{"late"});
  });
  DWORD start = GetTickCount();
  EXPECT_EQ(client.Ask(standin::kGetPrompt).outcome, CadReply::kNoAnswer);
  EXPECT_LT(GetTickCount() - start, 500u);
}

}  // namespace
}  // namespace tolvane
