// The package shop, rebuilt per answer: one "prod_package_list_ok" of n packages (rows read, the
// first package's content asked for) and one "prod_package_item_list_ok" of n items on its first
// showing (both grids built from their templates, the first package selected, laid out), through
// their dispatch rows, for n = 20, 200 and 2,000. Targets: linear in n, n = 20 under 1 ms.
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "BenchSupport.h"
#include "ClientSceneBench.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "shop/package/PackageShopInfo.h"

namespace {

using engine::GameObject;

constexpr int kSizes[] = {20, 200, 2000};

// Returns the whole answer as text, envelope included, because the handling later takes both the
// text and the tree read from it. Only two product ids alternate, so ids repeat from the third
// package on, while sale_price differs in each row. Package 3, for example, is pkg_starter with
// currency "1", sale price "1003", level "3" and grade "3".
std::string ListAnswer(int n) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    list.push_back({{"prod_id", i % 2 ? "pkg_starter" : "pkg_angler"},
                    {"prod_nm", i % 2 ? "prod_pkg_starter" : "prod_pkg_angler"},
                    {"currency", std::to_string(i % 2)},
                    {"price", "15000"},
                    {"sale_price", std::to_string(1000 + i)},
                    {"sale_per", "20"},
                    {"req_lvl", std::to_string(i % 60)},
                    {"item_grade", std::to_string(i % 4)}});
  }
  return nlohmann::json{{"category", "Fnd"}, {"res_id", "prod_package_list_ok"}, {"package_list", list}}
      .dump();
}

// Rods and bait alternate, and the quantity runs from 0 to 29 and starts over, so entries 0 and 30
// have a quantity of "0". Entry 31 is the rod with grade "3" and quantity "1". The e_name member
// is empty throughout.
std::string ItemAnswer(int n) {
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    items.push_back({{"item_id", i % 2 ? "A1000_0_rod_1" : "bait_004"},
                     {"k_name", i % 2 ? "item_willow_rod" : "item_shrimp"},
                     {"e_name", ""},
                     {"req_lvl", "1"},
                     {"item_grade", std::to_string(i % 4)},
                     {"qty", std::to_string(i % 30)}});
  }
  return nlohmann::json{{"category", "Fnd"}, {"res_id", "prod_package_item_list_ok"}, {"item_list", items}}
      .dump();
}

// The inner Create runs first, so the clipped panel exists before the grid is made its child. The
// grid itself is returned, not the panel, since the rows are counted among its direct children.
GameObject* Grid(GameObject* parent) {
  GameObject* grid = GameObject::Create("UIGrid", GameObject::Create("UIPanel (Clipped View)", parent));
  grid->AddComponent<engine::UIGrid>();
  return grid;
}

// A fresh package panel with empty grids, its name label and its buy button.
PackageShopInfo* Panel() {
  engine::Runtime::Get().Step();  // the rows of the run before are gone
  GameObject* old = GameObject::Find(PackageShopInfo::kObjectName);
  // The panel of the previous run goes at once, before another object of the same name is made, so
  // a lookup by name cannot find the old one. On the first call there is nothing to remove.
  if (old) engine::DestroyImmediate(old);
  GameObject* root = GameObject::Create(PackageShopInfo::kObjectName);
  // Read from the inside out: Camera goes under the root, Anchor under Camera and Panel_Package
  // under Anchor.
  GameObject* panel =
      GameObject::Create("Panel_Package", GameObject::Create("Anchor", GameObject::Create("Camera", root)));
  GameObject* items = GameObject::Create("Window Root_PackItem_List", panel);
  GameObject::Create("Label_PackItem_Name", GameObject::Create("Panel_PackItem_Bg", items))
      ->AddComponent<engine::UILabel>();
  GameObject* buy = GameObject::Create("Button_PackBuy", panel);
  GameObject::Create("Sprite (icon_gold)", buy)->AddComponent<engine::UISprite>();
  GameObject::Create("Label_PackBuy_Money", buy)->AddComponent<engine::UILabel>();
  // The component is added once its child objects exist, and its grids and button are assigned
  // before the next Step, so its start finds them set. Moving that Step above the assignments
  // would break this.
  auto* shop = root->AddComponent<PackageShopInfo>();
  shop->m_PackageItemListParent = Grid(GameObject::Create("Window Root_Pack_List", panel));
  shop->m_PackageItemDetailListParent = Grid(items);
  shop->m_ButtonPackageBuy = buy;
  // Taking this step here, in the untimed setup, keeps the template load out of the measured time.
  engine::Runtime::Get().Step();  // its start loads the templates
  return shop;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(10);
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  SharedObject2& so = *SharedObject2::GetInstance();
  so.ShowNetworkPacket = false;
  // A single analyzer serves all the runs; Panel destroys only the shop's own root, so this object
  // outlives each rebuild.
  auto* analyzer = GameObject::Create("SceneManager")->AddComponent<PacketAnalyzer_fishing>();

  // The content flag chooses which of the two answers is timed, and which result is checked
  // afterwards.
  struct Table {
    const char* title;
    bool content;
  } tables[] = {
      {"prod_package_list_ok: n packages read, the first one's content asked for", false},
      {"prod_package_item_list_ok: n items, both grids of n rows built on the first showing", true}};
  for (const Table& t : tables) {
    std::printf("%s (best of 5)\n", t.title);
    std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per row");
    double prev = 0;
    for (int n : kSizes) {
      const std::string list = ListAnswer(n);
      const std::string content = ItemAnswer(n);
      // These live outside both lambdas because the setup fills them and the timed part reads
      // them. They are optional because there is no document until the first setup has run.
      std::optional<engine::AnswerDocument> listDoc, contentDoc;
      PackageShopInfo* shop = nullptr;
      const double us = bench::Measure(
          5,
          [&] {
            shop = Panel();
            // Requests queued by the previous run, or while the panel was being built, are dropped
            // so that the list does not grow from run to run. The flag below is put back for the
            // same reason: each run starts from the same state.
            so.m_SendPacketList.clear();
            so.g_ClickPackageItemList = false;
            // Emptying the optional first frees the old tree before the new one is read, so the
            // two are not in memory together and the release falls outside the timed part.
            listDoc.reset();
            listDoc = bench::ReadAnswer(list);
            contentDoc.reset();
            contentDoc = bench::ReadAnswer(content);
            // The content answer fills a shop that already knows its packages, so the list answer
            // is handled first, untimed. The list table skips this, as that handling is what it
            // measures.
            if (t.content) bench::HandleRead(*analyzer, *listDoc, list, "prod_package_list_ok");
          },
          [&] {
            if (t.content)
              bench::HandleRead(*analyzer, *contentDoc, content, "prod_package_item_list_ok");
            else
              bench::HandleRead(*analyzer, *listDoc, list, "prod_package_list_ok");
          });
      bench::PrintScalingRow(n, us, prev);
      // The shop pointer refers to the panel of the last run, which stays alive until the next
      // setup destroys it, so the counts have to be taken before the loop moves on to the next
      // size.
      const int rows = shop->m_PackageItemListParent.get()->childCount();
      const int items = shop->m_PackageItemDetailListParent.get()->childCount();
      if (t.content && (rows != n || items != n))
        std::printf("  only %d package and %d item rows\n", rows, items);
      // The list answer is checked by the package records it left, not by grid rows, which belong
      // to the content table.
      if (!t.content && static_cast<int>(shop->m_PackageItemList.size()) != n)
        std::printf("  only %zu packages read\n", shop->m_PackageItemList.size());
    }
    std::printf("\n");
  }
  return 0;
}
