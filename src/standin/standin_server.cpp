/*
 * RequestServer turns one request code and its fields into the reply's fields, working on the
 * simulated CAD for drawing and command-line requests and on the CadWindowControl for window
 * requests. An empty optional is a refusal, which the caller reports as a request returning 0
 * without a reply. Layer setting, window state and key sending each have a private helper, and the
 * other requests are answered inline. Fields the caller left out read as empty text, so a request
 * may look at a field it was not sent.
 */
#include "standin/standin_server.h"

#include "base/number.h"
#include "base/text.h"
#include "sim/sim_cad_wording.h"
#include "sim/sim_component_rules.h"
#include "standin/send_keys.h"
#include "standin/standin_protocol.h"

namespace tolvane::standin {
namespace {

using Fields = std::vector<std::string>;

// The one-field reply "1" that every request that only acts gives.
const Fields kDone = {"1"};

// A field the caller left out reads as empty text, as an omitted optional argument does.
std::string FieldAt(const Fields& fields, size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

}  // namespace

std::optional<Fields> RequestServer::Answer(std::uintptr_t request, const Fields& fields) {
  // Read once for all requests, including those that take no field; with no fields it is "".
  std::string first = FieldAt(fields, 0);
  switch (request) {
    case kGetPrompt:
      return Fields{cad_.Line()};
    case kPost:
      cad_.Post(first);
      return kDone;
    case kGetHistory:
      return sim::HistoryListing(cad_.History(), first);
    case kGetVar:
      return Fields{cad_.GetVar(first)};
    case kSetCurrentLayer:
      return SetCurrentLayer(fields);
    case kTakePreSelection:
      return Fields{std::to_string(cad_.TakePreSelection())};
    case kSelectLayer:
      cad_.StartLayerSelection(first);
      return kDone;
    case kTextWindow:
      return Fields{std::to_string(windows_.TextWindow())};
    case kActivate:
      windows_.Activate();
      return kDone;
    case kSetWindowState:
      if (!SetWindowState(first)) return std::nullopt;
      return kDone;
    case kSendKeys:
      SendKeys(first);
      return kDone;
    // Every finished history line in order, then the current line as the last field.
    case kTranscript: {
      Fields lines = cad_.History();
      lines.push_back(cad_.Line());
      return lines;
    }
    case kGetIdlePrompt:
      return Fields{sim::IdlePromptOf(cad_.Release())};
  }
  // A code outside the enumeration, such as 0 or 14, falls out of the switch and is refused.
  return std::nullopt;
}

std::optional<Fields> RequestServer::SetCurrentLayer(const Fields& fields) {
  std::string name = FieldAt(fields, 0);
  // A name that is blank once trimmed refuses the request; otherwise the name goes on untrimmed.
  if (Trim(name).empty()) return std::nullopt;
  std::optional<sim::CadLayer> created;
  // Properties only when the caller gave them; a bare name makes a layer with the defaults.
  if (fields.size() > 1) {
    created = sim::LayerOf(name, {FieldAt(fields, 1), FieldAt(fields, 2), FieldAt(fields, 3),
                                  FieldAt(fields, 4)});
  }
  cad_.SetCurrentLayer(name, created);
  return kDone;
}

bool RequestServer::SetWindowState(const std::string& state) {
  // Anything other than a whole number from 0 to 2, such as "3" or "x", becomes -1, matches no
  // case and refuses the request.
  switch (ParseWholeNumber(state, 0, 2).value_or(-1)) {
    case 0:
      windows_.Minimise();
      return true;
    case 1:
      windows_.Restore();
      return true;
    case 2:
      windows_.Maximise();
      return true;
  }
  return false;
}

void RequestServer::SendKeys(const std::string& keys) {
  for (const SentKey& key : ParseSendKeys(keys)) {
    switch (key.name) {
      case SentKey::Name::Enter:
        cad_.Enter();
        break;
      case SentKey::Name::Escape:
        cad_.Escape();
        break;
      case SentKey::Name::Backspace:
        cad_.Backspace();
        break;
      case SentKey::Name::Tab:
        // Only Ctrl+Tab does anything, moving to the next drawing; a plain Tab is dropped.
        if (key.control) windows_.NextDrawing();
        break;
      case SentKey::Name::Character:
        // With Ctrl or Alt a character is a shortcut, which the command line does not type.
        if (key.control || key.alt) break;
        // A blank is passed to the CAD as Space rather than typed as a character.
        if (key.character == " ") {
          cad_.Space();
        } else {
          // Shift upper-cases the character, so "+a" types "A".
          cad_.Type(key.shift ? UCase(key.character) : key.character);
        }
        break;
      case SentKey::Name::Other:
        break;
    }
  }
}

}  // namespace tolvane::standin
