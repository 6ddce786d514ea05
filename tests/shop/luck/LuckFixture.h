#pragma once
// The lucky machine opened over the persistent scene, with the shipped tables (a level-5
// character "c1"); the first frame's pool request already sent and cleared.
#include <string>

#include "shop/ShopFixture.h"
#include "shop/luck/LuckDataSetting.h"
#include "shop/luck/LuckItemInfoData.h"

namespace lucktest {

inline constexpr const char* kUi = "UI Root (2D)/Camera/Anchor/Anchor/";
inline constexpr const char* kPopup = "Popup_NewItem/Camera/Anchor/popup_Enchant_success/";

class LuckTest : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(OpenLuck());
  }
  bool OpenLuck() {
    so().m_SendPacketList.clear();
    if (!testenv::LoadSceneAndStart("Scene_luck") || !LuckDataSetting::Find()) return false;
    engine::Runtime::Get().Step();
    firstRequests = SentTexts();
    so().m_SendPacketList.clear();
    return true;
  }
  static LuckDataSetting& Screen() { return *LuckDataSetting::Find(); }
  static LuckItemInfoData& Data() { return *LuckItemInfoData::Find(); }
  static bool Shown(const std::string& path) { return ShownSelf(path); }

  std::vector<std::string> firstRequests;
};

}  // namespace lucktest
