// The simulated notification-area icon.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/sim_tray.h"

namespace tolvane::sim {
namespace {

TEST(SimTray, RecordsWhatIsDoneAndHandsClicksOnWhileTheIconIsThere) {
  SimTray tray;
  std::vector<std::uint32_t> received;
  // There is no icon yet, so this click goes nowhere.
  tray.DeliverMouseMessage(513);
  tray.Add(TrayPicture::Idle, "Tolvane", [&](std::uint32_t mouseMessage) {
    received.push_back(mouseMessage);
    throw std::runtime_error("handler failed");  // stays inside the guard, as on Windows
  });
  tray.Modify(TrayPicture::Linked);
  tray.DeliverMouseMessage(516);
  tray.Remove();
  // After Remove, clicks are dropped again; only 516 reached the handler, and its throw did not
  // escape.
  tray.DeliverMouseMessage(513);

  EXPECT_EQ(received, std::vector<std::uint32_t>{516});
  EXPECT_EQ(tray.Calls(),
            (std::vector<TrayCall>{TrayCall::Add, TrayCall::Modify, TrayCall::Remove}));
  EXPECT_FALSE(tray.Present());
  // Remove leaves the last picture and tip in place.
  EXPECT_EQ(tray.Picture(), TrayPicture::Linked);
  EXPECT_EQ(tray.Tip(), "Tolvane");
}

}  // namespace
}  // namespace tolvane::sim
