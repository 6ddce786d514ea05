/*
 * Drives the back-button popup components through activation changes and clicks, then checks what
 * they leave in the SharedObject2 singleton: the popup stack, the paired show and hide stacks, and
 * the queue of popup names. The fixture installs fakes whose callbacks a test fills with lambdas,
 * so calls made by the components arrive as entries in a local vector. Popups under test start
 * inactive, which makes showing them an explicit step, and simulated time runs after each click so
 * that the next one counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/PopupAfter.h"
#include "core/popups/PopupAfterBtn.h"
#include "core/popups/PopupListControl.h"
#include "core/popups/SetBackBtnPopup.h"
#include "core/popups/ShowBackBtnObj.h"
#include "core/state/SharedObject2.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "support/ClientTest.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeCharacter.h"
#include "support/fakes/FakeProgress.h"
#include "support/fakes/FakeShop.h"

using engine::GameObject;

namespace {

class BackButtonPopups : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallFakes();
    engine::Runtime::Get().Step(1.0f);  // past the click debounce of the engine's start
  }
  void InstallFakes() {
    app = &testenv::InstallFake<testenv::FakeApp>();
    character = &testenv::InstallFake<testenv::FakeCharacter>();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
  }
  testenv::FakeApp* app = nullptr;
  testenv::FakeCharacter* character = nullptr;
  testenv::FakeShop* shop = nullptr;
  testenv::FakeProgress* progress = nullptr;
  static SharedObject2* so_() { return SharedObject2::GetInstance(); }
  // Flattens a stack of handles into raw pointers, oldest entry first, so it can be compared with
  // a plain vector.
  static std::vector<GameObject*> Objects(const SharedObject2::ObjectStack& stack) {
    std::vector<GameObject*> out;
    for (const auto& w : stack) out.push_back(w.get());
    return out;
  }
  /// A hidden popup object carrying T.
  template <class T>
  static T* Hidden(const char* name) {
    GameObject* obj = GameObject::Create(name);
    // Deactivated before the component is added, so whatever the component does on being shown
    // waits for the test's own SetActive(true).
    obj->SetActive(false);
    return obj->AddComponent<T>();
  }
  template <class T>
  static T* Button(const char* name, GameObject* parent = nullptr) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->AddComponent<engine::Collider>();
    return obj->AddComponent<T>();
  }
  /// Clicks and lets the debounce pass before the next click.
  static void Click(engine::Component* button) {
    engine::Input::Click(button->gameObject());
    engine::Runtime::Get().Step(0.6f);
  }
};

}  // namespace

TEST_F(BackButtonPopups, PopupStackFollowsShowingAndHiding) {
  GameObject* a = Hidden<SetBackBtnPopup>("Popup_A")->gameObject();
  GameObject* b = Hidden<SetBackBtnPopup>("Popup_B")->gameObject();
  auto& stack = so_()->BackBtnUsePopupStack;
  a->SetActive(true);
  b->SetActive(true);
  EXPECT_EQ(Objects(stack), (std::vector<GameObject*>{a, b}));
  // Hiding drops the top entry, whichever popup was hidden.
  a->SetActive(false);
  // Popup a was hidden, yet b's entry went: {a, b} became {a}. The depth matches the number of
  // visible popups, but the entry left need not be the visible one.
  EXPECT_EQ(Objects(stack), std::vector<GameObject*>{a});
  b->SetActive(false);
  EXPECT_TRUE(stack.empty());
  // Closed already (the back key emptied the stack): hiding again leaves it alone.
  b->SetActive(true);
  stack.clear();
  b->SetActive(false);
  EXPECT_TRUE(stack.empty());
}

TEST_F(BackButtonPopups, CoveringPanelPushesItsPairEachTimeItShows) {
  GameObject* covered = GameObject::Create("Panel_List");
  auto* cover = Hidden<ShowBackBtnObj>("Panel_Detail");
  // Set while the panel is still inactive, because the pair is pushed at the moment of activation.
  cover->ShowObj = covered;
  engine::LogCapture log;
  cover->gameObject()->SetActive(true);
  cover->gameObject()->SetActive(false);
  cover->gameObject()->SetActive(true);
  // Hiding takes nothing off, so two shows leave two entries. Both stacks grow together: entry n
  // of one belongs with entry n of the other.
  EXPECT_EQ(Objects(so_()->BackBtnShowObjStack), (std::vector<GameObject*>{covered, covered}));
  EXPECT_EQ(Objects(so_()->BackBtnHideObjStack),
            (std::vector<GameObject*>{cover->gameObject(), cover->gameObject()}));
  EXPECT_EQ(log.Count("============> ShowBackBtnObj true"), 2);
}

TEST_F(BackButtonPopups, QueueOpensOnePopupPerClickOldestFirst) {
  std::vector<std::string> opened;
  progress->showLevelPopUp = [&](bool landing) { opened.push_back(landing ? "level(landing)" : "level"); };
  shop->sendLevShop = [&] { opened.push_back("levshop"); };
  GameObject* newStage = GameObject::Create("Popup_NewStage");
  GameObject* newStageCamera = GameObject::Create("Camera", newStage);
  // Switched off so that finding it active later proves that "StageOpen" turned it on.
  newStageCamera->SetActive(false);
  auto* next = Button<PopupListControl>("Button_Next");
  auto& queue = so_()->m_PopupList;

  // Each click takes the front name: "LevUpPopUp" reaches progress with landing set, "LevShop"
  // reaches the shop, and "StageOpen" is left for the third click.
  queue = {"LevUpPopUp", "LevShop", "StageOpen"};
  Click(next);
  Click(next);
  EXPECT_EQ(opened, (std::vector<std::string>{"level(landing)", "levshop"}));
  EXPECT_EQ(queue, std::vector<std::string>{"StageOpen"});
  Click(next);
  EXPECT_TRUE(newStageCamera->activeSelf());
  EXPECT_TRUE(queue.empty());
  so_()->m_PopupListIndex = 3;
  Click(next);  // the click after the last one only clears
  EXPECT_EQ(so_()->m_PopupListIndex, 0);

  // Removal goes by position and not by value: with two equal names, one click removes one of
  // them.
  queue = {"Quest", "Quest"};
  Click(next);
  EXPECT_EQ(queue, std::vector<std::string>{"Quest"});

  // A name that isn't recognised stays at the front and blocks the queue. Each click logs it
  // again, and "LevShop" behind it is not reached, so opened keeps its two entries from before.
  queue = {"Unknown", "LevShop"};
  engine::LogCapture log;
  Click(next);
  Click(next);
  EXPECT_EQ(queue, (std::vector<std::string>{"Unknown", "LevShop"}));
  EXPECT_EQ(log.Count("pupUpType = Unknown"), 2);
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(BackButtonPopups, ConfirmButtonFinishesWhatTheAnswerLeft) {
  GameObject* panel = GameObject::Create("popup_a-1");
  auto* after = panel->AddComponent<PopupAfter>();
  auto* ok = Button<PopupAfterBtn>("bt1", panel);
  std::vector<std::string> calls;
  // Reads NextScene at the time of the call, so the recorded "move Scene_main" also proves that
  // the scene name was stored before the move was requested.
  app->moveLoadingScene = [&](bool loading) {
    calls.push_back("move " + so_()->NextScene + (loading ? " (loading)" : ""));
  };
  character->sendMainInfo = [&](eScene s) {
    calls.push_back("basic " + std::to_string(static_cast<int>(s)));
  };
  app->sendMainSceneInfo = [&](eScene s) { calls.push_back("main " + std::to_string(static_cast<int>(s))); };

  // In the fishing scene's tutorial the button only brings up the casting guide.
  GameObject::Create("Ingame");
  GameObject* tutorial = GameObject::Create("Tutorial");
  GameObject* guide = GameObject::Create(
      "guide_casting1", GameObject::Create("Anchor", GameObject::Create("Camera", tutorial)));
  guide->SetActive(false);
  // Index "7" brings up the guide and leaves res_id, the mail flag and the scene calls untouched.
  // With "6" below, the same click on the same objects takes the ordinary path.
  so_()->g_CurTutorialIndex = "7";
  so_()->g_MailAllGet = true;
  after->res_id = "event_aqua_info_fail";
  Click(ok);
  EXPECT_TRUE(guide->activeSelf());
  EXPECT_EQ(after->res_id, "event_aqua_info_fail");
  EXPECT_TRUE(so_()->g_MailAllGet);
  EXPECT_TRUE(calls.empty());

  so_()->g_CurTutorialIndex = "6";
  Click(ok);
  EXPECT_EQ(after->res_id, "");
  EXPECT_FALSE(so_()->g_MailAllGet);
  // The order is part of the check: the scene move comes first, then the two requests, both
  // carrying the same scene value.
  EXPECT_EQ(calls, (std::vector<std::string>{"move Scene_main (loading)", "basic 5", "main 5"}));

  calls.clear();
  // This answer needs no follow-up call; the click just clears res_id.
  after->res_id = "myitem_equip_fail";
  Click(ok);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(after->res_id, "");
}

TEST_F(BackButtonPopups, MessagePopupRecordsTheTermsAgreementWhenItFirstStarts) {
  GameObject::Create("popup_a-1")->AddComponent<PopupAfter>();
  engine::Runtime::Get().Step();
  auto prefs = engine::Services::Preferences();
  EXPECT_EQ(prefs->GetString("vemra_agree"), "Y");
  // The value must already be saved when the step ends, not merely set in memory.
  EXPECT_FALSE(prefs->HasUnsavedChanges());
}
