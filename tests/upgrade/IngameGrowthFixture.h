#pragma once
// The shipped fishing scene at a landed fish's result (the fight's result fixture) with the item
// upgrades installed as the client installs them and the catch on show for the release.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "fishing/fight/release/ClickFishReleaseBtn.h"
#include "fishing/fight/release/ReleaseFixture.h"
#include "fishing/fight/results/ResultFixture.h"
#include "fishing/session/state/CheckFishingState.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "support/HandlerCall.h"
#include "upgrade/InstallUpgrade.h"

namespace growthtest {

class IngameGrowth : public resulttest::ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    if (HasFatalFailure()) return;
    InstallUpgrade();
    analyzer = engine::GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
    release = ClickFishReleaseBtn::InScene();
    ASSERT_NE(release, nullptr);
    releasetest::PutReleasedCatch();
    OpenResult();
    ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_SUCCESS));
  }
  void Answer(const std::string& resId, nlohmann::json body) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body)));
  }
  static FishingStateValue State() { return CheckFishingState::Current()->m_CurrFishingState; }
  bool ReleaseShown() const { return release->gameObject()->activeSelf(); }
  bool ResultShown() const { return result->gameObject()->activeSelf(); }

  PacketAnalyzer_fishing* analyzer = nullptr;
  ClickFishReleaseBtn* release = nullptr;
};

}  // namespace growthtest
