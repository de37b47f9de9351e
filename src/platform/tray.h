// The notification-area icon.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tolvane {

enum class TrayPicture { Idle, Linked };

class Tray {
 public:
  virtual ~Tray() = default;
  // Adds the icon; `onMessage` receives the mouse message number of each click on it.
  virtual void Add(TrayPicture picture, const std::string& tip,
                   std::function<void(std::uint32_t mouseMessage)> onMessage) = 0;
  virtual void Modify(TrayPicture picture) = 0;
  virtual void Remove() = 0;
};

}  // namespace tolvane
