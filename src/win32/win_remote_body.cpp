/*
 * Wraps a COM automation object: most methods call the member of the same name through Call and
 * convert the result. Arguments the component writes back go out as ComVariant references to
 * locals, whose values are copied into the caller's outputs after the call. Call turns a
 * component-raised DISP_E_EXCEPTION into ComponentError, taking its texts from the component's
 * ErrDescription, ErrSource and ErrDetail members when they answer. The factory creates the object
 * from a ProgID and reports a ProgID registered only for the other bitness as such.
 */
#include "win32/win_remote_body.h"

#include "win32/com_error.h"
#include "win32/registered_bitness.h"

namespace tolvane {
namespace {

WindowHandle ToWindow(const ComVariant& value) {
  // Handles arrive as Long or as a 64-bit integer; a negative Long is a sign-extended handle.
  return static_cast<WindowHandle>(value.ToInteger());
}

// Expects the variant to hold a BSTR; each by-reference local read through this starts out as
// Text.
std::string TextOf(const ComVariant& value) { return BstrToUtf8(V_BSTR(&value.Value())); }

}  // namespace

// Every other DispatchError, and any other exception, passes through unchanged.
ComVariant WinRemoteBody::Call(const std::string& member, std::vector<ComVariant> arguments) {
  try {
    return object_.Call(member, std::move(arguments));
  } catch (const DispatchError& error) {
    // Only an error the component raised itself has texts of its own; after any other failure
    // (unknown member, lost connection) they would tell of an older error, or hang.
    if (error.Code() != DISP_E_EXCEPTION) throw;
    // Each text falls back to the DispatchError's own when the component returns it empty or the
    // query fails, since ErrorText then gives an empty string.
    std::string description = ErrorText("ErrDescription");
    std::string source = ErrorText("ErrSource");
    std::string detail = ErrorText("ErrDetail");
    throw ComponentError(description.empty() ? error.Description() : description,
                         source.empty() ? error.Source() : source,
                         detail.empty() ? error.Detail() : detail);
  }
}

// Never throws: any failure, a DispatchError included, yields an empty text, so Call can use it
// while it is building its own exception.
std::string WinRemoteBody::ErrorText(const std::string& member) noexcept {
  try {
    return object_.Call(member).ToText();
  } catch (...) {
    return {};
  }
}

std::string WinRemoteBody::Version() { return Call("Version").ToText(); }

bool WinRemoteBody::Connect(std::optional<bool> attachToRunning) {
  std::vector<ComVariant> arguments;
  // With no value the argument is left out, so the component receives one argument fewer.
  if (attachToRunning) arguments.push_back(ComVariant::Boolean(*attachToRunning));
  return Call("Connect", std::move(arguments)).ToBool();
}

WindowHandle WinRemoteBody::MainWindowHandle() { return ToWindow(Call("MainWindowHandle")); }

std::uint32_t WinRemoteBody::MainWindowThreadID() {
  return static_cast<std::uint32_t>(Call("MainWindowThreadID").ToInteger());
}

WindowHandle WinRemoteBody::TextWindowHandle() { return ToWindow(Call("TextWindowHandle")); }

std::string WinRemoteBody::AcadVersion() { return Call("AcadVersion").ToText(); }

std::int32_t WinRemoteBody::CommandTimeOut() {
  return static_cast<std::int32_t>(Call("CommandTimeOut").ToInteger());
}

void WinRemoteBody::SetCommandTimeOut(std::int32_t milliseconds) {
  // A property write through Put that bypasses Call, so a failure here is not turned into
  // ComponentError.
  object_.Put("CommandTimeOut", ComVariant::Long(milliseconds));
}

std::string WinRemoteBody::DefaultPrompt() { return Call("DefaultPrompt").ToText(); }

std::string WinRemoteBody::DefaultPromptReal() { return Call("DefaultPromptReal").ToText(); }

bool WinRemoteBody::acGetPrompt(std::string& line, std::optional<bool> real) {
  ComVariant lineValue = ComVariant::Text(line);
  std::vector<ComVariant> arguments;
  // Passed by reference so the component can rewrite the line; it is read back whatever the
  // result, but after a thrown error `line` keeps its old value.
  arguments.push_back(ComVariant::RefTo(lineValue));
  if (real) arguments.push_back(ComVariant::Boolean(*real));
  bool read = Call("acGetPrompt", std::move(arguments)).ToBool();
  line = TextOf(lineValue);
  return read;
}

bool WinRemoteBody::acPostCommand(const std::string& command) {
  return Call("acPostCommand", {ComVariant::Text(command)}).ToBool();
}

bool WinRemoteBody::acPostEnter() { return Call("acPostEnter").ToBool(); }

bool WinRemoteBody::acSendCommand(const std::string& command, const std::string& awaitedPrompts,
                                  std::int32_t& index) {
  ComVariant indexValue = ComVariant::Long(index);
  bool sent = Call("acSendCommand", {ComVariant::Text(command), ComVariant::Text(awaitedPrompts),
                                     ComVariant::RefTo(indexValue)})
                  .ToBool();
  // V_I4 reads the variant as a 32-bit Long, the type it was created with.
  index = V_I4(&indexValue.Value());
  return sent;
}

bool WinRemoteBody::acSkipPrompt(const std::string& defaultPrompt) {
  return Call("acSkipPrompt", {ComVariant::Text(defaultPrompt)}).ToBool();
}

bool WinRemoteBody::acGetHistory(std::vector<std::string>& lines, const std::string& markers,
                                 bool flag) {
  ComVariant linesValue;
  // The third argument is sent as omitted; linesValue, an empty variant passed by reference, is
  // what the component fills with the lines.
  bool read = Call("acGetHistory", {ComVariant::VariantRefTo(linesValue),
                                    ComVariant::Text(markers), ComVariant::Omitted(),
                                    ComVariant::Boolean(flag)})
                  .ToBool();
  lines = linesValue.ToTextList();
  return read;
}

bool WinRemoteBody::acGetVar(const std::string& name, std::string& value) {
  ComVariant valueText = ComVariant::Text(value);
  bool read = Call("acGetVar", {ComVariant::Text(name), ComVariant::RefTo(valueText)}).ToBool();
  value = TextOf(valueText);
  return read;
}

bool WinRemoteBody::acSetCLayer(const std::string& layer, LayerProperties* properties) {
  // Without properties only the layer is sent; with them, each field goes out by reference and all
  // four are replaced by what the component writes back.
  if (!properties) return Call("acSetCLayer", {ComVariant::Text(layer)}).ToBool();
  ComVariant colour = ComVariant::Text(properties->colour);
  ComVariant linetype = ComVariant::Text(properties->linetype);
  ComVariant lineweight = ComVariant::Text(properties->lineweight);
  ComVariant plot = ComVariant::Text(properties->plot);
  bool set = Call("acSetCLayer", {ComVariant::Text(layer), ComVariant::RefTo(colour),
                                  ComVariant::RefTo(linetype), ComVariant::RefTo(lineweight),
                                  ComVariant::RefTo(plot)})
                 .ToBool();
  *properties = LayerProperties{TextOf(colour), TextOf(linetype), TextOf(lineweight), TextOf(plot)};
  return set;
}

bool WinRemoteBody::acSelect(const std::string& filter, std::int32_t& count,
                             const std::string& mode, bool flag) {
  ComVariant countValue = ComVariant::Long(count);
  bool selected = Call("acSelect", {ComVariant::Text(filter), ComVariant::RefTo(countValue),
                                    ComVariant::Text(mode), ComVariant::Boolean(flag)})
                      .ToBool();
  count = V_I4(&countValue.Value());
  return selected;
}

bool WinRemoteBody::acFilter(const std::string& property, const std::string& filter,
                             std::string& value) {
  ComVariant valueText = ComVariant::Text(value);
  bool found = Call("acFilter", {ComVariant::Text(property), ComVariant::Text(filter),
                                 ComVariant::RefTo(valueText)})
                   .ToBool();
  value = TextOf(valueText);
  return found;
}

void WinRemoteBody::acActivate() { Call("acActivate"); }

void WinRemoteBody::acSetWindowState(std::int16_t state) {
  Call("acSetWindowState", {ComVariant::Integer(state)});
}

std::int32_t WinRemoteBody::acShowMessage(const std::string& text, std::int32_t buttons,
                                          const std::string& title) {
  return static_cast<std::int32_t>(
      Call("acShowMessage",
           {ComVariant::Text(text), ComVariant::Long(buttons), ComVariant::Text(title)})
          .ToInteger());
}

void WinRemoteBody::Wait(std::int32_t& milliseconds) {
  ComVariant wait = ComVariant::Long(milliseconds);
  Call("Wait", {ComVariant::RefTo(wait)});
  // Copies back the value the component left in the referenced Long, so the caller sees it.
  milliseconds = V_I4(&wait.Value());
}

void WinRemoteBody::VbSendKeys(const std::string& keys) {
  Call("VbSendKeys", {ComVariant::Text(keys)});
}

std::string WinRemoteBody::ErrDescription() { return Call("ErrDescription").ToText(); }
std::string WinRemoteBody::ErrSource() { return Call("ErrSource").ToText(); }
std::string WinRemoteBody::ErrDetail() { return Call("ErrDetail").ToText(); }

std::unique_ptr<RemoteBody> WinRemoteBodyFactory::Create(const std::string& progId) {
  try {
    return std::make_unique<WinRemoteBody>(DispatchObject::Create(progId));
  } catch (const DispatchError& error) {
    // Only a failed creation is examined: when the ProgID is registered for the other bitness
    // alone, that bitness is reported; otherwise the original error is rethrown.
    if (std::optional<int> bits = RegisteredForOtherBitnessOnly(progId)) {
      throw ComponentOfOtherBitness(error.Description(), *bits);
    }
    throw;
  }
}

}  // namespace tolvane
