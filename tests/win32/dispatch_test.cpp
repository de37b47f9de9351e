// Late binding: against an automation object Wine registers, and against the recording fake that
// shows what the component receives and how its answers come back.
#include <gtest/gtest.h>

#include "tests/win32/fake_component.h"
#include "win32/dispatch.h"
#include "win32/win_remote_body.h"

namespace tolvane {
namespace {

using testing::FakeComponent;
using testing::RecordedCall;

// Put sets a property by name, while Call both invokes methods and reads properties.
TEST(DispatchObject, CallsARegisteredObjectByName) {
  DispatchObject dictionary = DispatchObject::Create("Scripting.Dictionary");
  // CompareMode 1 is text comparison, so the key LINE below is found after Line was added.
  dictionary.Put("CompareMode", ComVariant::Long(1));
  dictionary.Call("Add", {ComVariant::Text("Line"), ComVariant::Text("線分")});

  EXPECT_EQ(dictionary.Call("CompareMode").ToInteger(), 1);
  EXPECT_EQ(dictionary.Call("Count").ToInteger(), 1);
  EXPECT_TRUE(dictionary.Call("Exists", {ComVariant::Text("LINE")}).ToBool());
  EXPECT_FALSE(dictionary.Call("Exists", {ComVariant::Text("Circle")}).ToBool());
  EXPECT_EQ(dictionary.Call("Item", {ComVariant::Text("Line")}).ToText(), "線分");
}

TEST(DispatchObject, FailuresCarryADescription) {
  DispatchObject dictionary = DispatchObject::Create("Scripting.Dictionary");
  dictionary.Call("Add", {ComVariant::Text("Line"), ComVariant::Text("線分")});

  // Each call must throw a ComponentError whose description is not empty and whose detail names
  // the member.
  auto expectDescribed = [&](const char* member, std::vector<ComVariant> arguments) {
    try {
      dictionary.Call(member, std::move(arguments));
      ADD_FAILURE() << member << " did not fail";
    } catch (const ComponentError& error) {
      EXPECT_FALSE(error.Description().empty()) << member;
      EXPECT_NE(error.Detail().find(member), std::string::npos) << error.Detail();
    }
  };
  // Adding a key that is already present fails, as does calling a member the object lacks.
  expectDescribed("Add", {ComVariant::Text("Line"), ComVariant::Text("again")});
  expectDescribed("NoSuchMember", {});
}

TEST(WinRemoteBodyFactory, AnUnregisteredProgIdIsAComponentErrorWithADescription) {
  try {
    WinRemoteBodyFactory().Create("No.Such.ProgId");
    FAIL() << "created";
  } catch (const ComponentError& error) {
    EXPECT_FALSE(error.Description().empty());
  }
}

// Runs WinRemoteBody over a DispatchObject wrapping the fake, which records each call as the
// member name plus its arguments as text: & marks a by-reference argument, quotes mark a string,
// and I4 or I2 a 4- or 2-byte integer.
class WinRemoteBodyTest : public ::testing::Test {
 protected:
  RecordedCall LastCall() const { return fake_.calls.back(); }

  FakeComponent fake_;
  // fake_ is declared first, so it exists when its address is handed to the DispatchObject.
  WinRemoteBody winBody_{DispatchObject(&fake_)};
  // Called as the core calls it, with the port's defaults.
  RemoteBody& body_ = winBody_;
};

TEST_F(WinRemoteBodyTest, ByRefStringsArriveAsStringReferencesAndComeBackFilledIn) {
  std::string line = "before";
  EXPECT_TRUE(body_.acGetPrompt(line, true));
  // The string goes by reference with its current contents and the bool as True; afterwards the
  // string holds the fake's out text.
  EXPECT_EQ(LastCall(), (RecordedCall{"acGetPrompt", {"&\"before\"", "True"}}));
  EXPECT_EQ(line, FakeComponent::kOutText);

  line.clear();
  body_.acGetPrompt(line);
  // Left at its default, the second argument is not sent at all.
  EXPECT_EQ(LastCall(), (RecordedCall{"acGetPrompt", {"&\"\""}}));

  std::string value;
  EXPECT_TRUE(body_.acGetVar("CLAYER", value));
  EXPECT_EQ(LastCall(), (RecordedCall{"acGetVar", {"\"CLAYER\"", "&\"\""}}));
  EXPECT_EQ(value, FakeComponent::kOutText);

  EXPECT_TRUE(body_.acFilter("画層", "", value));
  // value still holds kOutText from acGetVar, and the expected line shows it sent by reference as
  // that text.
  EXPECT_EQ(LastCall(), (RecordedCall{"acFilter", {"\"画層\"", "\"\"", "&\"線分\""}}));

  LayerProperties properties{"1", "Continuous", "0.25", "P"};
  // All four properties go by reference in order, and the filled-in linetype shows they are
  // written back.
  EXPECT_TRUE(body_.acSetCLayer("壁", &properties));
  EXPECT_EQ(LastCall(),
            (RecordedCall{"acSetCLayer",
                          {"\"壁\"", "&\"1\"", "&\"Continuous\"", "&\"0.25\"", "&\"P\""}}));
  EXPECT_EQ(properties.linetype, FakeComponent::kOutText);

  EXPECT_TRUE(body_.acSetCLayer("壁"));
  EXPECT_EQ(LastCall(), (RecordedCall{"acSetCLayer", {"\"壁\""}}));
}

TEST_F(WinRemoteBodyTest, ByRefLongsArriveAsLongReferencesAndComeBackFilledIn) {
  std::int32_t index = -1;
  // The int32 goes as a by-reference 4-byte integer holding -1 and comes back as kOutLong.
  EXPECT_TRUE(body_.acSendCommand("-LAYER ", "新しい名前:", index));
  EXPECT_EQ(LastCall(),
            (RecordedCall{"acSendCommand", {"\"-LAYER \"", "\"新しい名前:\"", "&I4 -1"}}));
  EXPECT_EQ(index, FakeComponent::kOutLong);

  std::int32_t count = 0;
  EXPECT_TRUE(body_.acSelect("", count, "PICKED", false));
  EXPECT_EQ(LastCall(), (RecordedCall{"acSelect", {"\"\"", "&I4 0", "\"PICKED\"", "False"}}));
  EXPECT_EQ(count, FakeComponent::kOutLong);

  std::int32_t milliseconds = 500;
  body_.Wait(milliseconds);
  EXPECT_EQ(LastCall(), (RecordedCall{"Wait", {"&I4 500"}}));
}

TEST_F(WinRemoteBodyTest, HistoryComesBackInAByRefVariantWithTheThirdArgumentOmitted) {
  std::vector<std::string> lines;
  EXPECT_TRUE(body_.acGetHistory(lines, "コマンド:", true));
  // The lines return through a by-reference Variant; the third parameter is sent as missing, and
  // the bool follows as True.
  EXPECT_EQ(LastCall(),
            (RecordedCall{"acGetHistory", {"&Variant", "\"コマンド:\"", "missing", "True"}}));
  EXPECT_EQ(lines, (std::vector<std::string>{FakeComponent::kListing, "0"}));
}

TEST_F(WinRemoteBodyTest, PlainArgumentsKeepTheirTypes) {
  // results sets the fake's answer for a member; here 2 passes through as the return value.
  fake_.results["acShowMessage"] = ComVariant::Integer(2);
  EXPECT_EQ(body_.acShowMessage("削除しますか？", 49, "Tolvane"), 2);
  EXPECT_EQ(LastCall(),
            (RecordedCall{"acShowMessage", {"\"削除しますか？\"", "I4 49", "\"Tolvane\""}}));

  body_.acSetWindowState(0);
  // The window state goes as a 2-byte integer.
  EXPECT_EQ(LastCall(), (RecordedCall{"acSetWindowState", {"I2 0"}}));

  // A command's trailing blank is handed over as a NUL, which must arrive.
  EXPECT_TRUE(body_.acPostCommand(std::string("LINE\0", 5)));
  // The 5-character string keeps its NUL, which arrives inside the quotes, 7 characters in all.
  EXPECT_EQ(LastCall(), (RecordedCall{"acPostCommand", {std::string("\"LINE\0\"", 7)}}));

  body_.Connect();
  EXPECT_EQ(LastCall(), (RecordedCall{"Connect", {}}));
  body_.Connect(false);
  EXPECT_EQ(LastCall(), (RecordedCall{"Connect", {"False"}}));

  body_.SetCommandTimeOut(500);
  // Setting a property is recorded as the member name followed by =.
  EXPECT_EQ(LastCall(), (RecordedCall{"CommandTimeOut=", {"I4 500"}}));
}

TEST_F(WinRemoteBodyTest, AnswersConvertFromTheTypesTheComponentUses) {
  // Connect answering 0 is false and -1 is true; a Long 310 for Version becomes the text 310.
  fake_.results["Connect"] = ComVariant::Integer(0);
  fake_.results["acPostEnter"] = ComVariant::Integer(-1);
  fake_.results["Version"] = ComVariant::Long(310);
  fake_.results["MainWindowHandle"] = ComVariant::Long(-2);
  VARIANT big;
  V_VT(&big) = VT_I8;
  V_I8(&big) = 0x123456789LL;
  // An 8-byte integer is wider than a Long and must reach the handle without losing its upper
  // bits.
  fake_.results["TextWindowHandle"] = ComVariant(big);

  EXPECT_FALSE(body_.Connect());
  EXPECT_TRUE(body_.acPostEnter());
  EXPECT_EQ(body_.Version(), "310");
  // A handle that came as a negative Long is the same sign-extended handle.
  EXPECT_EQ(body_.MainWindowHandle(), static_cast<WindowHandle>(static_cast<std::intptr_t>(-2)));
  EXPECT_EQ(body_.TextWindowHandle(), WindowHandle{0x123456789});
}

TEST_F(WinRemoteBodyTest, AnErrorTheComponentRaisesCarriesItsOwnTexts) {
  // The fake raises on acPostCommand; the error then carries the component's own ErrDescription
  // and ErrDetail texts.
  fake_.raising = {"acPostCommand"};
  fake_.results["ErrDescription"] = ComVariant::Text("画層がロックされています");
  fake_.results["ErrSource"] = ComVariant::Text("");
  fake_.results["ErrDetail"] = ComVariant::Text("LAYER");

  try {
    body_.acPostCommand("LINE");
    FAIL() << "no error";
  } catch (const ComponentError& error) {
    EXPECT_EQ(error.Description(), "画層がロックされています");
    // ErrSource is empty, so the source of the raised error stays.
    EXPECT_EQ(error.Source(), "FakeComponent");
    EXPECT_EQ(error.Detail(), "LAYER");
  }
}

TEST_F(WinRemoteBodyTest, WithoutTextsOfItsOwnTheRaisedTextsStay) {
  // ErrSource itself raises and the other texts are empty, so all three come from the error
  // acPostCommand raised.
  fake_.raising = {"acPostCommand", "ErrSource"};
  fake_.results["ErrDescription"] = ComVariant::Text("");
  fake_.results["ErrDetail"] = ComVariant::Text("");

  try {
    body_.acPostCommand("LINE");
    FAIL() << "no error";
  } catch (const ComponentError& error) {
    EXPECT_EQ(error.Description(), "raised by acPostCommand");
    EXPECT_EQ(error.Source(), "FakeComponent");
    EXPECT_NE(error.Detail().find("acPostCommand"), std::string::npos);
  }
}

TEST_F(WinRemoteBodyTest, AFailureOfTheCallItselfDoesNotAskTheComponent) {
  // An unknown member fails before any call is made, and the error is thrown without the body
  // asking for ErrDescription or the other texts, so nothing is recorded.
  fake_.unknown = {"acActivate"};

  EXPECT_THROW(body_.acActivate(), ComponentError);
  EXPECT_TRUE(fake_.calls.empty());
}

}  // namespace
}  // namespace tolvane
