// The dispatcher's own reactions around the screens: the login error popup, and the persistent
// objects the reactions and the shared popups use.
#include <gtest/gtest.h>

#include <string>

#include "core/globalfunc/GlobalFunc.h"
#include "core/widgets/ChangeBtnImg.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "platform/UIEvents.h"
#include "support/AnswerRows.h"

using engine::GameObject;

namespace {

using DispatcherReactions = answerrows::AnswerRows;
using answerrows::kBasicText;

}  // namespace

TEST_F(DispatcherReactions, LoginErrorPopupClosesFromItsButton) {
  Make("UI/Camera/Anchor/Popup_Login_Error", false);
  auto* button = Make("UI/Camera/Anchor/Popup_Login_Error/bt1_2")->AddComponent<engine::UIButton>();
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) Receive({R"({"res_id":"guest_to_kakao_fail"})"});
  EXPECT_TRUE(Shown("UI/Camera/Anchor/Popup_Login_Error"));
  int lines = 0;
  for (const engine::LogLine& l : log.Lines()) lines += l.text == "guest_to_kakao_fail";
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(button->onClick.size(), 1u);  // added once however often the answer comes
  engine::EventDelegate::Execute(button->onClick);
  EXPECT_FALSE(Obj("UI/Camera/Anchor/Popup_Login_Error")->activeSelf());
}

TEST_F(DispatcherReactions, ThePersistentObjectsTheyUseAreInThePersistentScene) {
  for (const char* path : {"Popup_Basic/Camera", "Popup_Basic/Camera/Anchor/popup_a-1/text",
                           "Popup_Basic_2/Camera", "Popup_Inven_Full/Camera/Anchor/popup_a-2/text",
                           "Popup_NoInven/Camera/Anchor/Panel_popup_noinven2"}) {
    EXPECT_NE(Obj(path), nullptr) << path;
  }
  // The numbered popup and the new-item label work on the scene as loaded.
  Obj("Popup_Basic_2/Camera")->SetActive(true);
  GlobalFunc::LocalLanguagePopup("60");
  EXPECT_FALSE(Shown("Popup_Basic_2/Camera"));
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(kBasicText), "text 60");

  // A bait row of its own at the end of whatever the sample tables loaded.
  SharedObject2* so = SharedObject2::GetInstance();
  so->baitList.push_back(
      BaitInfo{.K_Name = "Test Worm", .ItemID = "test_worm", .Item_Category = "2", .Item_Icon = "icon_worm"});
  so->HashTableBait["test_worm"] = std::to_string(so->baitList.size() - 1);
  GameObject* slot = GameObject::Create("Slot");
  GameObject::Create("ItemBait", slot)->AddComponent<engine::UISprite>();
  GlobalFunc::SetIcon(slot, "test_worm", "3");
  EXPECT_EQ(Label("Popup_NewItem/Camera/Anchor/popup_newitem/LabelItemName"), "Test Worm X 3");
  so->HashTableBait.erase("test_worm");
  so->baitList.pop_back();
  EXPECT_NE(Obj("SceneManager")->GetComponent<ChangeBtnImg>(), nullptr);
}
