/*
 * Keeps the tray icon's state in memory and logs every Add, Modify and Remove in order. Modify
 * changes only the picture and does not look at whether the icon is present. Remove drops the
 * handler, so messages are ignored until the next Add.
 */
#include "sim/sim_tray.h"

#include "core/guard.h"

namespace tolvane::sim {

void SimTray::Add(TrayPicture picture, const std::string& tip,
                  std::function<void(std::uint32_t mouseMessage)> onMessage) {
  calls_.push_back(TrayCall::Add);
  present_ = true;
  picture_ = picture;
  tip_ = tip;
  onMessage_ = std::move(onMessage);
}

void SimTray::Modify(TrayPicture picture) {
  calls_.push_back(TrayCall::Modify);
  picture_ = picture;
}

void SimTray::Remove() {
  calls_.push_back(TrayCall::Remove);
  present_ = false;
  onMessage_ = nullptr;
}

void SimTray::DeliverMouseMessage(std::uint32_t mouseMessage) {
  if (!present_ || !onMessage_) return;
  // A copy: the handler may remove the icon (Quit) while it runs.
  std::function<void(std::uint32_t)> onMessage = onMessage_;
  RunGuarded([&] { onMessage(mouseMessage); });
}

}  // namespace tolvane::sim
