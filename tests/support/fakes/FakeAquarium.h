/*
 * Stands in for the aquarium in tests, so that a test can answer calls, watch them or count them
 * without a real aquarium screen. Most calls go through CallIfSet to a std::function field the
 * test assigns; one is only counted.
 */
#pragma once
// The test fake of IAquarium.
#include <functional>
#include <string>

#include "core/interfaces/IAquarium.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeAquarium final : IAquarium {
  using Interfaces = Fills<IAquarium>;
  std::function<void(engine::GameObject&, int, const std::string&, const std::string&, const std::string&,
                     int)>
      setAquaFish;
  std::function<engine::GameObject*(bool)> fishInfoPanel;
  void SetAquaFish(engine::GameObject& fish, int index, const std::string& seq, const std::string& height,
                   const std::string& fileName, int pattern) override {
    // The three strings share one type, so swapping seq, height and fileName would still compile.
    CallIfSet(setAquaFish, fish, index, seq, height, fileName, pattern);
  }
  engine::GameObject* FishInfoPanel(bool mission) override { return CallIfSet(fishInfoPanel, mission); }
  int fishToAquarium = 0;  ///< how many "add_to_aquarium" were sent
  // No function field here: a test compares the counter, which reads 2 after two calls.
  void SendFishToAquarium() override { ++fishToAquarium; }
  std::function<void(int)> sendFriendAquaCasting;
  void SendFriendAquaCasting(int fishSeq) override { CallIfSet(sendFriendAquaCasting, fishSeq); }
};

}  // namespace testenv
