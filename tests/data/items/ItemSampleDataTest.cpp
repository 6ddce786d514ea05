/*
 * Loads the built-in item and fish tables in four languages and checks that they fit together
 * within a language and across languages. Load brings the client back to its start, selects the
 * language, starts every table component under one manager, runs CheckItems and CheckFish on the
 * filled tables and returns the ids with their names. The tables are shared static state, so only
 * one language is present at a time, and its catalogue is copied out before the next load clears
 * it. The test then holds the other three catalogues against the English one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "core/language/LocalTableSetter.h"
#include "core/language/SavedLanguage.h"
#include "data/fish/AnimationList.h"
#include "data/fish/FishAddLifeTable.h"
#include "data/fish/FishAddStrengthTable.h"
#include "data/fish/FishMoveMentTable.h"
#include "data/fish/FishMovePatten.h"
#include "data/fish/FishSizeTable.h"
#include "data/fish/FishTypeHelp.h"
#include "data/items/CCostumeLoad.h"
#include "data/items/CFishingLoad.h"
#include "data/items/CSkillLoad.h"
#include "data/items/CTotalLoad.h"
#include "data/items/CUseLoad.h"
#include "data/items/ItemTableFixture.h"
#include "data/items/LoadProdItemData.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::TextOrEmpty;

namespace {

// What one language's item catalogue holds.
struct Catalogue {
  std::set<std::string> ids;
  std::map<std::string, std::string> names;  // item id -> display name
};

// The shipped item and fish tables of every language.
class ItemSampleData : public testenv::ItemTableTest {
 protected:
  // Bound once when the fixture is built, so the resets between languages have to empty this
  // instance and never replace it.
  SharedObject2& so = *SharedObject2::GetInstance();

  void SetUp() override {
    // Calls the grandparent's SetUp on purpose: ItemTableTest's own would switch to temporary
    // folders, and these tests read the built-in documents.
    TableTest::SetUp();
    RegisterBuiltinFolders();
    ClearItemTables();
  }

  Catalogue Load(LOCAL_LANGUAGE language) {
    ClearItemTables();
    LocalHelper::ResetForTests();
    LocalTableList::ResetForTests();
    // The language has to be settled before the components are added, as they load the documents
    // of whichever language is current.
    SavedLanguage::Set(language);
    LocalHelper::Init(language);
    SharedObject2::GetInstance()->AnimationList.clear();
    LogCapture log;
    engine::GameObject* manager = engine::GameObject::Create("SceneManager");
    manager->AddComponent<CFishingLoad>();
    manager->AddComponent<CUseLoad>();
    manager->AddComponent<CCostumeLoad>();
    manager->AddComponent<CSkillLoad>();
    manager->AddComponent<LoadProdItemData>();
    manager->AddComponent<CTotalLoad>();
    manager->AddComponent<FishAddLifeTable>();
    manager->AddComponent<FishAddStrengthTable>();
    manager->AddComponent<FishMoveMentTable>();
    manager->AddComponent<FishMovePatten>();
    manager->AddComponent<FishSizeTable>();
    manager->AddComponent<FishTypeHelp>();
    manager->AddComponent<AnimationList>();
    Step();
    for (const auto& line : log.Lines()) {
      // Any line above plain debug output fails the test but lets it run on, so one run shows
      // every document or cell that was complained about.
      if (line.level != LogLevel::Debug) ADD_FAILURE() << line.text;
    }
    CheckItems();
    CheckFish();
    Catalogue out;
    // The five record types spell their id field differently, so the lambda takes the values
    // instead of the records.
    const auto add = [&](const engine::OptString& id, const engine::OptString& name) {
      out.ids.insert(TextOrEmpty(id));
      out.names[TextOrEmpty(id)] = TextOrEmpty(name);
    };
    for (const auto& e : so.equipList) add(e.ItemId, e.K_Name);
    for (const auto& u : so.useList) add(u.ItemID, u.K_Name);
    for (const auto& b : so.baitList) add(b.ItemID, b.K_Name);
    for (const auto& c : so.costumeList) add(c.ItemId, c.K_Name);
    for (const auto& s : so.skillList) add(s.ItemID, s.K_Name);
    // The manager goes away so that the next language starts its own set of components; the result
    // no longer depends on it.
    engine::DestroyImmediate(manager);
    return out;
  }

  // Every id map points at the row it names, every product id is a product, and the catalogue
  // has every category and grade.
  void CheckItems() {
    std::set<std::string> categories;
    std::set<std::string> grades;
    std::set<std::string> products;
    for (const auto& p : LoadProdItemData::m_ProdItemList) products.insert(TextOrEmpty(p.m_ProdID));
    // Member pointers let one body check five record types whose fields have different names. A
    // null `shop` skips the product checks and a null `grade` skips the grades. A failing ASSERT
    // leaves only this lambda, so the remaining lists are still checked.
    const auto checkList = [&](const auto& list, auto id, auto prod, auto category, auto grade,
                               const SharedObject2::TextTable& ids, const SharedObject2::TextTable* shop,
                               const char* what) {
      SCOPED_TRACE(what);
      ASSERT_FALSE(list.empty());
      for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& row = list[i];
        ASSERT_TRUE(row.*id) << i;
        // The maps hold row positions as decimal text. This also catches repeated ids: with the
        // same id in rows 2 and 7 the map would hold "7", and row 2 would fail.
        EXPECT_EQ(ids.at(*(row.*id)), std::to_string(i)) << *(row.*id);
        if (shop) {
          ASSERT_TRUE(row.*prod) << *(row.*id);
          EXPECT_EQ(shop->at(*(row.*prod)), std::to_string(i));
          EXPECT_TRUE(products.count(*(row.*prod))) << *(row.*prod);
        }
        categories.insert(TextOrEmpty(row.*category));
        if (grade) grades.insert(TextOrEmpty(row.*grade));
      }
    };
    checkList(so.equipList, &EquipInfo::ItemId, &EquipInfo::prod_id, &EquipInfo::Item_Category,
              &EquipInfo::Item_grade, so.HashTableEquip, &so.HashEquipShop, "equipment");
    checkList(so.useList, &UseInfo::ItemID, &UseInfo::prod_id, &UseInfo::Item_Category, &UseInfo::Item_grade,
              so.HashTableUse, &so.HashUseShop, "supplies");
    checkList(so.baitList, &BaitInfo::ItemID, &BaitInfo::prod_id, &BaitInfo::Item_Category,
              &BaitInfo::Item_grade, so.HashTableBait, &so.HashBaitShop, "baits");
    checkList(so.costumeList, &CostumeInfo::ItemId, &CostumeInfo::prod_id, &CostumeInfo::ItemCategory,
              &CostumeInfo::ItemGrade, so.HashTableCos, &so.HashCosShop, "costumes");
    // Skills have no product id or grade. Desc merely fills the product slot and is not read
    // because `shop` is null. The null grade needs its cast: a bare nullptr would be deduced as a
    // type that `row.*grade` cannot compile with.
    checkList(so.skillList, &SkillInfo::ItemID, &SkillInfo::Desc, &SkillInfo::ItemCategory,
              static_cast<engine::OptString SkillInfo::*>(nullptr), so.HashTableSkill, nullptr, "skills");
    // The ground baits the fishing scene's water effect names are supplies of the catalogue,
    // each with its icon named after it: the effect picks its child by the icon name.
    for (const char* id : {"A2020_3_Gbait_1", "A2030_3_Gbait_2", "A2040_3_Gbait_3", "A2050_3_Gbait_4",
                           "A2060_3_Gbait_5", "A7001_3_Gbait_1"}) {
      ASSERT_TRUE(so.HashTableUse.contains(id)) << id;
      EXPECT_EQ(TextOrEmpty(so.useList[std::stoul(so.HashTableUse.at(id))].Item_Icon), id);
    }
    EXPECT_EQ(categories.size(), 12u);
    EXPECT_EQ(grades, (std::set<std::string>{"0", "1", "2", "3"}));
    // Supplies and baits share this one summary list, so its length must be the sum of both.
    for (std::size_t i = 0; i < so.supplyListEx.size(); ++i) {
      EXPECT_EQ(so.HashSupplyEx.at(TextOrEmpty(so.supplyListEx[i].ItemId)), std::to_string(i));
    }
    EXPECT_EQ(so.supplyListEx.size(), so.useList.size() + so.baitList.size());
    for (const auto& p : LoadProdItemData::m_ProdItemList) {
      const std::string& id = *p.m_ProdID;
      // Follows the chain from product id to position text to icon record, which must end at the
      // product's own icon.
      EXPECT_EQ(so.LIconCate.at(std::stoul(so.HashProdIDIcon.at(id))).IconName, p.m_ItemIcon) << id;
    }
    // Rods, floats and the worn costumes have models; accessories have none.
    for (const auto& e : so.equipList) EXPECT_NE(CTotalLoad::Get3DEquip(*e.ItemId), "") << *e.ItemId;
    for (const auto& c : so.costumeList) {
      // Comparing two truth values tests both directions: a costume of category "8" must have no
      // model and any other must have one.
      EXPECT_EQ(CTotalLoad::Get3DCostume(*c.ItemId).empty(), c.ItemCategory == "8") << *c.ItemId;
    }
  }

  void CheckFish() {
    EXPECT_TRUE(FishAddLifeTable::GetFishAddLifeValue("1.5"));
    EXPECT_TRUE(FishAddStrengthTable::GetFishAddStrengthValue("2"));
    EXPECT_EQ(FishMoveMentTable::GetFishAddMoveMentValue("1.3"),
              FishAddStrengthTable::GetFishAddStrengthValue("1.3"));
    for (const char* type : {"2", "3", "4"}) {
      EXPECT_EQ(FishMovePatten::GetFishMovePattenValueByType(type).m_FishType, type);
    }
    // Starting from 0 requires the first scale to be positive, and each larger size must then
    // scale strictly higher.
    float last = 0;
    for (float size : {10.0f, 50.0f, 90.0f, 150.0f, 200.0f}) {
      const float scale = FishSizeTable::GetFishScale(size);
      EXPECT_GT(scale, last) << size;
      last = scale;
      EXPECT_LT(FishSizeTable::GetFishAquaScale(size), scale) << size;
    }
    EXPECT_FALSE(FishTypeHelp::Type1FishInfolist.empty());
    EXPECT_FALSE(FishTypeHelp::Type2FishInfolist.empty());
    EXPECT_FALSE(FishTypeHelp::Type3FishInfolist.empty());
    EXPECT_FALSE(SharedObject2::GetInstance()->AnimationList.empty());
  }
};

TEST_F(ItemSampleData, EveryLanguageHasTheSameCatalogueInItsOwnWords) {
  const Catalogue en = Load(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(en.names.at("A1000_0_rod_1"), "Willow Rod");
  for (LOCAL_LANGUAGE language : {LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::CN, LOCAL_LANGUAGE::JP}) {
    SCOPED_TRACE(EnumName(language));
    const Catalogue other = Load(language);
    // Compared before the names, because looking up an id that English lacks makes `at` throw in
    // the loop below.
    EXPECT_EQ(other.ids, en.ids);
    for (const auto& [id, name] : other.names) EXPECT_NE(name, en.names.at(id)) << id;
  }
}

}  // namespace
