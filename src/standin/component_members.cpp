/*
 * Maps the component's late-bound member names to code. kMembers pairs each name with a number and
 * a function, plus, for CommandTimeOut, a second function that sets it. Each function takes the
 * ComponentBody and the call's arguments and returns the Variant answer. MemberId finds a name
 * without regard to case and answers its table position plus one as the DISPID, and MemberOf turns
 * that id back into the entry. The entries read their inputs through CallArguments, call the body,
 * and store any out values before returning.
 */
#include "standin/component_members.h"

#include <oleauto.h>

#include <iterator>
#include <wchar.h>

namespace tolvane::standin {
namespace {

// The lines as a Variant array of Strings, as VB callers index it.
ComVariant TextArray(const std::vector<std::string>& lines) {
  // A zero-based vector of Variants, so callers index the lines from 0; an empty list gives an
  // empty array.
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(lines.size()));
  if (!array) throw ComponentError("メモリが不足しています。", kComponentSource, "acGetHistory");
  for (LONG index = 0; index < static_cast<LONG>(lines.size()); ++index) {
    // Each element goes in as a Variant String.
    ComVariant line = ComVariant::Text(lines[static_cast<size_t>(index)]);
    SafeArrayPutElement(array, &index, line.Get());
  }
  VARIANT value;
  V_VT(&value) = VT_ARRAY | VT_VARIANT;
  V_ARRAY(&value) = array;
  ComVariant result(value);
  SafeArrayDestroy(array);
  return result;
}

// The optional colour, linetype, lineweight and plot flag: all four, or none.
std::vector<std::string> LayerProperties(const CallArguments& arguments) {
  std::vector<std::string> properties;
  // Argument 1 decides. Left out, no properties are passed. Given, all four are passed, each
  // left-out one as an empty string; e.g. only a colour gives the colour and three empty texts.
  if (!arguments.Given(1)) return properties;
  for (UINT index = 1; index <= 4; ++index) {
    properties.push_back(arguments.Given(index) ? arguments.Text(index) : std::string());
  }
  return properties;
}

// What a member without an answer of its own gives: scripts test even those,
// "If Not Acad.acActivate() Then WScript.Quit", and Empty would read as a failure there.
ComVariant Done() { return ComVariant::Boolean(true); }

// Optional Boolean arguments (Connect's, acGetPrompt's, acGetHistory's ...) change nothing here.
const Member kMembers[] = {
    {L"Version", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Text(body.Version());
     }},
    {L"Connect", 1, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Boolean(body.Connect());
     }},
    {L"MainWindowHandle", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Long(body.MainWindowHandle());
     }},
    {L"MainWindowThreadID", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Long(body.MainWindowThreadID());
     }},
    {L"TextWindowHandle", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Long(body.TextWindowHandle());
     }},
    {L"AcadVersion", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Text(body.AcadVersion());
     }},
    {L"CommandTimeOut", 0,
     [](ComponentBody& body, CallArguments&) { return ComVariant::Long(body.CommandTimeOut()); },
     [](ComponentBody& body, CallArguments& arguments) {
       // Long converts the argument, so the String "3000" sets 3000 ms.
       body.SetCommandTimeOut(arguments.Long(0));
       return ComVariant();
     }},
    {L"DefaultPrompt", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Text(body.DefaultPrompt());
     }},
    // The idle line as a prompt reading gives it: the prompt and its blank.
    {L"DefaultPromptReal", 0, [](ComponentBody& body, CallArguments&) {
       // e.g. the idle prompt "X:" gives "X: ", with the blank.
       return ComVariant::Text(body.DefaultPrompt() + " ");
     }},
    {L"acGetPrompt", 2, [](ComponentBody& body, CallArguments& arguments) {
       std::string line;
       bool read = body.acGetPrompt(line);
       // The line is stored whatever the outcome, so a ByRef variable changes even on failure.
       arguments.Store(0, ComVariant::Text(line));
       return ComVariant::Boolean(read);
     }},
    {L"acPostCommand", 1, [](ComponentBody& body, CallArguments& arguments) {
       return ComVariant::Boolean(body.acPostCommand(arguments.Text(0)));
     }},
    {L"acPostEnter", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Boolean(body.acPostEnter());
     }},
    {L"acSendCommand", 3, [](ComponentBody& body, CallArguments& arguments) {
       std::int32_t index = -1;
       // Both texts are converted before the call, so a missing or unconvertible one raises
       // ArgumentError and nothing is posted.
       bool seen = body.acSendCommand(arguments.Text(0), arguments.Text(1), index);
       arguments.Store(2, ComVariant::Long(index));
       return ComVariant::Boolean(seen);
     }},
    {L"acWaitPrompt", 2, [](ComponentBody& body, CallArguments& arguments) {
       std::int32_t index = -1;
       bool seen = body.acWaitPrompt(arguments.Text(0), index);
       arguments.Store(1, ComVariant::Long(index));
       return ComVariant::Boolean(seen);
     }},
    {L"acSkipPrompt", 1, [](ComponentBody& body, CallArguments& arguments) {
       // A left-out prompt falls back to the CAD's idle prompt.
       std::string defaultPrompt = arguments.Given(0) ? arguments.Text(0) : body.DefaultPrompt();
       return ComVariant::Boolean(body.acSkipPrompt(defaultPrompt));
     }},
    {L"acGetHistory", 4, [](ComponentBody& body, CallArguments& arguments) {
       std::vector<std::string> lines;
       // Argument 0 receives the lines and argument 1 gives the markers; arguments 2 and 3 are not
       // read.
       bool read = body.acGetHistory(arguments.Text(1), lines);
       arguments.Store(0, TextArray(lines));
       return ComVariant::Boolean(read);
     }},
    {L"acGetVar", 3, [](ComponentBody& body, CallArguments& arguments) {
       std::string value;
       bool read = body.acGetVar(arguments.Text(0), value);
       arguments.Store(1, ComVariant::Text(value));
       return ComVariant::Boolean(read);
     }},
    {L"acSetCLayer", 5, [](ComponentBody& body, CallArguments& arguments) {
       return ComVariant::Boolean(body.acSetCLayer(arguments.Text(0), LayerProperties(arguments)));
     }},
    {L"acSelect", 4, [](ComponentBody& body, CallArguments& arguments) {
       std::int32_t count = 0;
       // Argument 1 receives the count and argument 2 gives the mode; arguments 0 and 3 are not
       // read.
       bool selected = body.acSelect(arguments.Text(2), count);
       arguments.Store(1, ComVariant::Long(count));
       return ComVariant::Boolean(selected);
     }},
    {L"acFilter", 3, [](ComponentBody& body, CallArguments& arguments) {
       // Argument 0 is the property name and argument 2 the layer; argument 1 is not read.
       return ComVariant::Boolean(body.acFilter(arguments.Text(0), arguments.Text(2)));
     }},
    {L"acActivate", 0, [](ComponentBody& body, CallArguments&) {
       body.acActivate();
       return Done();
     }},
    {L"acSetWindowState", 1, [](ComponentBody& body, CallArguments& arguments) {
       body.acSetWindowState(arguments.Integer(0));
       return Done();
     }},
    {L"acShowMessage", 3, [](ComponentBody& body, CallArguments& arguments) {
       // The button flags pass straight to MessageBoxW, and the id of the pressed button comes
       // back as a Long.
       return ComVariant::Long(
           body.acShowMessage(arguments.Text(0), arguments.Long(1), arguments.Text(2)));
     }},
    {L"Wait", 1, [](ComponentBody& body, CallArguments& arguments) {
       body.Wait(arguments.Long(0));
       // Wait answers Empty, unlike the members that answer with Done.
       return ComVariant();
     }},
    // Also vbSendKeys, as scripts spell it: names are found without regard to case.
    {L"VbSendKeys", 1, [](ComponentBody& body, CallArguments& arguments) {
       body.VbSendKeys(arguments.Text(0));
       return Done();
     }},
    {L"shOpen", 1, [](ComponentBody& body, CallArguments& arguments) {
       return ComVariant::Boolean(body.shOpen(arguments.Text(0)));
     }},
    {L"ErrDescription", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Text(body.ErrDescription());
     }},
    {L"ErrSource", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Text(body.ErrSource());
     }},
    {L"ErrDetail", 0, [](ComponentBody& body, CallArguments&) {
       return ComVariant::Text(body.ErrDetail());
     }},
};

}  // namespace

DISPID MemberId(const wchar_t* name) {
  for (size_t index = 0; index < std::size(kMembers); ++index) {
    // The id is the table position plus one, so ids start at 1, and adding or reordering entries
    // changes them.
    if (_wcsicmp(kMembers[index].name, name) == 0) return static_cast<DISPID>(index + 1);
  }
  return DISPID_UNKNOWN;
}

const Member* MemberOf(DISPID id) {
  // Ids outside 1 to the table size, DISPID_UNKNOWN among them, give null.
  if (id < 1 || static_cast<size_t>(id) > std::size(kMembers)) return nullptr;
  return &kMembers[id - 1];
}

}  // namespace tolvane::standin
