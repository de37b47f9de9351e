// The remote-control component ("Halyard.Body") through which every exchange with the CAD goes.
// Members keep the component's names; ByRef arguments are out-parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tolvane {

// A call that failed: the component's (or the system's) description, source and detail texts.
class ComponentError : public std::runtime_error {
 public:
  ComponentError(std::string description, std::string source = {}, std::string detail = {})
      : std::runtime_error(description),
        description_(std::move(description)),
        source_(std::move(source)),
        detail_(std::move(detail)) {}
  const std::string& Description() const { return description_; }
  const std::string& Source() const { return source_; }
  const std::string& Detail() const { return detail_; }

 private:
  std::string description_;
  std::string source_;
  std::string detail_;
};

// The optional colour, linetype, lineweight and plot flag of acSetCLayer (ByRef texts).
struct LayerProperties {
  std::string colour;
  std::string linetype;
  std::string lineweight;
  std::string plot;
};

class RemoteBody {
 public:
  virtual ~RemoteBody() = default;

  virtual std::string Version() = 0;
  // True when attached to a running CAD; the batch runner passes false.
  virtual bool Connect(std::optional<bool> attachToRunning = std::nullopt) = 0;
  virtual WindowHandle MainWindowHandle() = 0;
  virtual std::uint32_t MainWindowThreadID() = 0;
  virtual WindowHandle TextWindowHandle() = 0;
  virtual std::string AcadVersion() = 0;
  virtual std::int32_t CommandTimeOut() = 0;
  virtual void SetCommandTimeOut(std::int32_t milliseconds) = 0;
  virtual std::string DefaultPrompt() = 0;
  virtual std::string DefaultPromptReal() = 0;

  // The command line: the prompt, a blank, then the text typed so far.
  virtual bool acGetPrompt(std::string& line, std::optional<bool> real = std::nullopt) = 0;
  virtual bool acPostCommand(const std::string& command) = 0;
  virtual bool acPostEnter() = 0;
  // Sends `command` and waits for one of the awaited prompts; `index` tells which appeared.
  virtual bool acSendCommand(const std::string& command, const std::string& awaitedPrompts,
                             std::int32_t& index) = 0;
  // True once `defaultPrompt` is back.
  virtual bool acSkipPrompt(const std::string& defaultPrompt) = 0;
  // The history since the last of the markers; element 0 is the listing text.
  virtual bool acGetHistory(std::vector<std::string>& lines, const std::string& markers,
                            bool flag) = 0;
  virtual bool acGetVar(const std::string& name, std::string& value) = 0;
  // Makes the layer current, creating it when missing, with the properties when given.
  virtual bool acSetCLayer(const std::string& layer, LayerProperties* properties = nullptr) = 0;
  // The number of pre-selected objects in `count`.
  virtual bool acSelect(const std::string& filter, std::int32_t& count, const std::string& mode,
                        bool flag) = 0;
  // A property of the picked object ("画層": its layer).
  virtual bool acFilter(const std::string& property, const std::string& filter,
                        std::string& value) = 0;
  virtual void acActivate() = 0;
  // 0, 1 (normal) or 2 (maximised).
  virtual void acSetWindowState(std::int16_t state) = 0;
  // The pressed button, 1 = OK.
  virtual std::int32_t acShowMessage(const std::string& text, std::int32_t buttons,
                                     const std::string& title) = 0;
  virtual void Wait(std::int32_t& milliseconds) = 0;
  virtual void VbSendKeys(const std::string& keys) = 0;

  virtual std::string ErrDescription() = 0;
  virtual std::string ErrSource() = 0;
  virtual std::string ErrDetail() = 0;
};

// The component could not be created because it is registered only for programs of the other
// bitness than this one's (an in-process component loads only into a process of its own).
class ComponentOfOtherBitness : public ComponentError {
 public:
  ComponentOfOtherBitness(std::string description, int registeredBits)
      : ComponentError(std::move(description)), registeredBits_(registeredBits) {}
  // 32 or 64.
  int RegisteredBits() const { return registeredBits_; }

 private:
  int registeredBits_;
};

class RemoteBodyFactory {
 public:
  virtual ~RemoteBodyFactory() = default;
  // Creates an instance by ProgID; throws ComponentError when it cannot be created,
  // ComponentOfOtherBitness when that is why.
  virtual std::unique_ptr<RemoteBody> Create(const std::string& progId) = 0;
};

}  // namespace tolvane
