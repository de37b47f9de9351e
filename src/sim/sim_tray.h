// The notification-area icon in memory: what the program did with it, and clicks the test makes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/tray.h"

namespace tolvane::sim {

enum class TrayCall { Add, Modify, Remove };

class SimTray : public Tray {
 public:
  void Add(TrayPicture picture, const std::string& tip,
           std::function<void(std::uint32_t mouseMessage)> onMessage) override;
  void Modify(TrayPicture picture) override;
  void Remove() override;

  const std::vector<TrayCall>& Calls() const { return calls_; }
  bool Present() const { return present_; }
  TrayPicture Picture() const { return picture_; }
  const std::string& Tip() const { return tip_; }
  // A mouse message on the icon (513 left button down, 516 right button down ...), handed to the
  // program as the system hands it: through the guard, and only while the icon is there.
  void DeliverMouseMessage(std::uint32_t mouseMessage);

 private:
  std::vector<TrayCall> calls_;
  bool present_ = false;
  TrayPicture picture_ = TrayPicture::Idle;
  std::string tip_;
  std::function<void(std::uint32_t)> onMessage_;
};

}  // namespace tolvane::sim
