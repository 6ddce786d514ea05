/*
 * Checks which model loads the shop preview asks for, and that leaving the preview loads the worn
 * kit again. The fakes turn an id into "m_" plus the id and write each load down as text, so a
 * test can compare order, body part and character in one go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "shop/detail/CPluralChildExit.h"
#include "shop/detail/ShopGlobalFunc.h"
#include "support/ClientTest.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeGameData.h"

namespace {

// The model loads the preview asks for, each with the body part and the character set for it.
class ShopPreview : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(1);
    auto& data = testenv::InstallFake<testenv::FakeGameData>();
    data.get3DEquip = [](const std::string& id) { return "m_" + id; };
    data.get3DCostume = [](const std::string& id) { return id == "top_bad" ? "../top" : "m_" + id; };
    auto& app = testenv::InstallFake<testenv::FakeApp>();
    // Body part and actor are read from the shared state at the moment of the load. The preview
    // therefore has to set both before it asks for the model, or the recorded line is wrong.
    app.setCoroutineFuntion = [this](const std::string& kind, const std::string& file, int, int) {
      const SharedObject2& so = *SharedObject2::GetInstance();
      const engine::GameObject* actor = so.ins_actor.get();
      loads.push_back(kind + " " + file + " " + std::to_string(static_cast<int>(so.selectBodyPart)) + " " +
                      (actor ? actor->name() : "none"));
    };
    // Both characters must exist before a preview. Gender "F" leads to "base_w" and "M" to
    // "base_m".
    engine::GameObject::Create("base_m");
    engine::GameObject::Create("base_w");
    SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::RESOURCES);
    SharedObject2::GetInstance()->CharacterGender = "F";
  }
  std::vector<std::string> loads;
};

TEST_F(ShopPreview, ARodAndATopPreviewedThenRestoredLeaveTheWornKit) {
  equipSelectInfo::mRodID = "rod_worn";
  cosSelectInfo::mHairName = "hair_worn";
  cosSelectInfo::mUpperName = "top_worn";
  cosSelectInfo::mPantsName = "pants_worn";
  ShopGlobalFunc::SetEquipItemPreViewInShop("rod_003");
  ShopGlobalFunc::SetCostumItemPreViewInShop("top_102", "6");
  CPluralChildExit::ReturnOriginRod();
  CPluralChildExit::ReturnOriginCos();
  // The number is the body part: 0 rod, 1 hair, 2 top, 3 pants. Although just the top was
  // previewed, restoring the costume reloads hair, top and pants.
  EXPECT_EQ(loads,
            (std::vector<std::string>{"Character m_rod_003 0 base_w", "Character m_top_102 2 base_w",
                                      "Character m_rod_worn 0 base_w", "Character m_hair_worn 1 base_w",
                                      "Character m_top_worn 2 base_w", "Character m_pants_worn 3 base_w"}));
}

TEST_F(ShopPreview, NothingLoadsForAnotherGenderASchemeWithoutModelsOrAModelPath) {
  SharedObject2& so = *SharedObject2::GetInstance();
  // Each call fails for one reason: an empty gender, a scheme value of 7, a model name that
  // contains a path ("../top"), and costume category "8".
  so.CharacterGender = "";
  ShopGlobalFunc::SetEquipItemPreViewInShop("rod_003");
  so.CharacterGender = "M";
  so.SetResourceScheme(static_cast<ResourceManagementScheme>(7));
  ShopGlobalFunc::SetEquipItemPreViewInShop("rod_003");
  so.SetResourceScheme(ResourceManagementScheme::ASSETBUNDLE);
  ShopGlobalFunc::SetCostumItemPreViewInShop("top_bad", "6");
  ShopGlobalFunc::SetCostumItemPreViewInShop("acc_101", "8");
  EXPECT_TRUE(loads.empty());
  // A valid hair item under the same gender and scheme does load, so the empty list above is not
  // the result of a broken setup.
  ShopGlobalFunc::SetCostumItemPreViewInShop("hair_002", "5");
  EXPECT_EQ(loads, std::vector<std::string>{"Character m_hair_002 1 base_m"});
}

}  // namespace
