/*
 * Guards the contract between the stage-select code and its scene files, where objects are found
 * by path and a renamed one shows up only at run time. The single case opens the screen, looks up
 * a list of paths, follows the references stored in the layout, and then builds each map's window
 * while a log capture counts failed lookups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/PopupObj.h"
#include "fishing/session/stageselect/SelectStage.h"
#include "fishing/session/stageselect/Stage.h"
#include "fishing/session/stageselect/StageSelectFixture.h"
#include "fishing/session/stageselect/Tooltip.h"
#include "platform/Log.h"

namespace stageselecttest {
namespace {

using StageScene = StageSelectTest;

// Every object the stage-select screen looks up is in its scene files, and the screen's start
// and a full build of every map's window log no missing object.
TEST_F(StageScene, HoldsEveryObjectTheScreenLooksUp) {
  // The capture starts before Open, so lookups made during the screen's own start count as well.
  engine::LogCapture log;
  ASSERT_TRUE(Open("60"));
  std::vector<std::string> paths = {
      "Stage",
      "MonsterFishCheck",
      "PopupObj",
      "top_UI Root (2D)/Camera/Anchor/Panel_topright_btn/btn3/Background",
      kPanel + "/Panel_Back/Sprite_arrow_left",
      kPanel + "/Panel_Back/Sprite_arrow_right",
      kPanel + "/Panel_Back/Sprite (stagebg)",
      kPanel + "/Panel_Back/PanelScene/Sprite (LabelSpace)",
      kPanel + "/Panel_stage",
      kPanel + "/Panel_stage_world2",
      "UI Root (2DStageSelect)/Camera/Anchor_Raid/Raid_Item_List/UIPanel (Clipped View)/UIGrid",
      "UI Root (CaptureIndex)/Camera",
      "UI Root (CaptureIndex)/Camera/Anchor/Panel/PopupFishlist/Window Root/UIPanel (Window)/Front_Fake_Fish",
      "Tutorial/Camera/Anchor/guide_stageselect1",
      "Tutorial/Camera/Anchor/guide_stageselect2",
  };
  // These are the seven maps with a window. Map 101 does not follow on from 6, so the numbers are
  // listed instead of counted.
  for (int map : {1, 2, 3, 4, 5, 6, 101}) {
    for (const char* part : {"/PanelEnter", "/PanelNot", "/Sprite (icon_recomend)"})
      paths.push_back(MapButton(map) + part);
    const std::string m = std::to_string(map);
    for (int n = 1; n <= 4; ++n) {
      const std::string item = ItemPath(map, n);
      const std::string s = std::to_string(n);
      // CollectionName gives an optional, which holds a name for these maps and items 1 to 4.
      const std::string collection = *Stage::CollectionName(map, n);
      for (const std::string& part :
           std::vector<std::string>{"Label_fishname", "Panel_bg", "Panel_bg_raid", "Raid_Item", "stage_" + s,
                                    "dont_enter_" + m + "_" + s, "LabelNowlv", "Fish_Dummy1", "Fish_Dummy2",
                                    collection + "/Label_IndexNow", collection + "/Label_IndexMax"})
        paths.push_back(item + "/" + part);
    }
  }
  // A failed EXPECT does not stop the loop, so one run reports each missing path by name.
  for (const std::string& path : paths) EXPECT_NE(Obj(path), nullptr) << path;

  // The layout's references: each map button, each stage window and its tip parts.
  SelectStage* world = Obj("UI Root (2D)")->GetComponent<SelectStage>();
  ASSERT_NE(world, nullptr);
  for (GameObject* button : {world->Map1.get(), world->Map7.get(), world->Map13.get(), world->Map19.get(),
                             world->Map101.get(), world->Map25.get(), world->Map31.get()})
    EXPECT_NE(button, nullptr);
  PopupObj* windows = Obj("PopupObj")->GetComponent<PopupObj>();
  for (GameObject* window :
       {windows->popup1.get(), windows->popup7.get(), windows->popup13.get(), windows->popup19.get(),
        windows->popup25.get(), windows->popup31.get(), windows->popup101.get()}) {
    // These two checks are fatal because the lines after them dereference the pointers.
    ASSERT_NE(window, nullptr);
    Tooltip* tip = window->GetComponent<Tooltip>();
    ASSERT_NE(tip, nullptr) << window->name();
    EXPECT_NE(tip->NpcTip.get(), nullptr) << window->name();
    EXPECT_NE(tip->uiCenterOnChild.get(), nullptr) << window->name();
  }

  // The builds look up objects the list above may not name; the shared log count catches those.
  for (int map : {1, 2, 3, 4, 5, 6, 101}) StageList().ShowStageInfo(map);
  EXPECT_EQ(log.Count("missing scene object"), 0);
}

}  // namespace
}  // namespace stageselecttest
