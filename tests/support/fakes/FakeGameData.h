/*
 * Answers game-data lookups from functions the test assigns, so no data files have to be read.
 * Each lookup passes its key on unchanged, and the function decides what text comes back.
 */
#pragma once
// The test fake of IGameData.
#include <functional>
#include <string>

#include "core/interfaces/IGameData.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeGameData final : IGameData {
  using Interfaces = Fills<IGameData>;
  std::function<void()> loadFishInfoXml;
  std::function<std::string(int)> fishFileName;
  std::function<std::string(const std::string&)> numberedText;
  std::function<std::string(const std::string&)> get3DEquip;
  std::function<std::string(const std::string&)> get3DCostume;
  std::function<std::string(const std::string&)> loadingTip;
  // Separate from loadingTip: nothing ties the two together, so a test that sets both must keep
  // the count in line with the indexes its tip function answers.
  std::function<int()> loadingTipCount;
  std::string FishFileName(int fishIndex) override { return CallIfSet(fishFileName, fishIndex); }
  // Fills nothing in this fake; FishFileName answers from its own function whether or not this was
  // called.
  void LoadFishInfoXml() override { CallIfSet(loadFishInfoXml); }
  std::string NumberedText(const std::string& number) override { return CallIfSet(numberedText, number); }
  std::string Get3DEquip(const std::string& itemId) override { return CallIfSet(get3DEquip, itemId); }
  std::string Get3DCostume(const std::string& itemId) override { return CallIfSet(get3DCostume, itemId); }
  std::string LoadingTip(const std::string& index) override { return CallIfSet(loadingTip, index); }
  int LoadingTipCount() override { return CallIfSet(loadingTipCount); }
};

}  // namespace testenv
