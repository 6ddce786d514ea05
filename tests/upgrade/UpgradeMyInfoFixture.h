#pragma once
// The my-info screen with the item upgrades installed as the client installs them and a packet
// analyzer that outlives scene loads, so a test hands the upgrade answers to their rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "inventory/MyInfoFixture.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "support/HandlerCall.h"
#include "upgrade/InstallUpgrade.h"

namespace upgradetest {

class UpgradeMyInfoTest : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    if (HasFatalFailure()) return;
    InstallUpgrade();
    analyzer = engine::GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
    engine::DontDestroyOnLoad(analyzer->gameObject());
    ASSERT_TRUE(Open());
  }
  /// Hands `body` to the row of `resId` as the dispatcher would.
  void Answer(const std::string& resId, nlohmann::json body = nlohmann::json::object()) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body)));
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

}  // namespace upgradetest
