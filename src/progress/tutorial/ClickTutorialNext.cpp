#include "progress/tutorial/ClickTutorialNext.h"

#include <array>
#include <set>
#include <utility>

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/TutorialTextInfo.h"
#include "fishing/session/float/cFloatAnimation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Models.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

GameObject* TextBox() {
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  return box ? scenelookup::Optional(*box, "Camera") : nullptr;
}

void ShowBox(bool shown) {
  if (GameObject* box = TextBox()) box->SetActive(shown);
}

/// Shows or hides the guide overlay at `path` under "Tutorial".
void Guide(const char* path, bool shown) {
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (GameObject* guide = tutorial ? scenelookup::Optional(*tutorial, path) : nullptr) {
    guide->SetActive(shown);
  } else if (shown) {
    scenelookup::ErrorOnce(std::string("tutorial: no guide \"") + path + "\" under \"Tutorial\"");
  }
}

bool InChapter(const char* chapter) { return Shared().g_TutorialNum == chapter; }

void ReleaseFloat() {
  GameObject* floatObject = GameObject::FindWithTag("Float");
  if (cFloatAnimation* animation = floatObject ? floatObject->GetComponent<cFloatAnimation>() : nullptr)
    animation->m_TutorialFloat = true;
}

void BaitPreviewDepth(float depth) {
  GameObject* point = GameObject::Find("Castingpoint");
  GameObject* camera =
      point ? scenelookup::Optional(*point, "CastingCamera/BaitRenderTarget/Camera") : nullptr;
  if (engine::Camera* lens = camera ? camera->GetComponent<engine::Camera>() : nullptr) lens->depth = depth;
}

}  // namespace

bool ClickTutorialNext::IsListed(std::string_view textIndex) {
  static const std::set<std::string, std::less<>> listed = [] {
    std::set<std::string, std::less<>> ids;
    for (const auto& [from, to] : std::array<std::pair<int, int>, 8>{
             {{1, 20}, {34, 37}, {39, 58}, {60, 63}, {70, 70}, {72, 74}, {76, 78}, {81, 88}}})
      for (int id = from; id <= to; ++id) ids.insert(std::to_string(id));
    return ids;
  }();
  return listed.contains(textIndex);
}

void ClickTutorialNext::ShowText(const std::string& textIndex) {
  Shared().m_TutorialIndex = textIndex;
  GameObject* box = TextBox();
  GameObject* label = box ? scenelookup::Optional(*box, "Anchor/TutorialTip/Panel_Tip/Label_tip") : nullptr;
  GameObject* manager = GameObject::Find("SceneManager");
  const TutorialTextInfo* texts = manager ? manager->GetComponent<TutorialTextInfo>() : nullptr;
  if (label) scenelookup::SetLabel(*label, texts ? texts->GetTutorialText(textIndex) : std::string());
}

void ClickTutorialNext::OnClick() {
  if (_check_delayTime()) return;
  const std::string shown = Shared().m_TutorialIndex;
  if (IsListed(shown) && !RunStep(shown)) {
    if (unbuiltLogged_.insert(shown).second)
      engine::Log::Warning("tutorial: the step after text " + shown + " is not built yet; the box stays");
  }
  GameObject* box = TextBox();
  GlobalFunc::MaskOnOff(box && box->activeSelf());
}

bool ClickTutorialNext::RunStep(const std::string& id) {
  SharedObject2& so = Shared();
  const std::string a = "Camera/Anchor/";
  const std::string fish = a + "popup_fish/";
  const std::string hold = a + "guide_holding/";
  // Rows that swap one overlay for the next and show the following text.
  struct Swap {
    const char* id;
    std::string hidden;
    std::string shown;
    const char* next;
  };
  const Swap swaps[] = {
      {"34", fish + "Panel_rage1", fish + "Panel_rage2", "35"},
      {"35", fish + "Panel_rage2", fish + "Panel_rage3", "36"},
      {"39", "", hold + "Panel_hold1", "40"},
      {"40", hold + "Panel_hold1", hold + "Panel_hold2", "41"},
      {"41", hold + "Panel_hold2", hold + "Panel_hold6", "51"},
      {"51", hold + "Panel_hold6", hold + "Panel_hold7", "52"},
      {"52", hold + "Panel_hold7", hold + "Panel_hold3", "42"},
      {"42", hold + "Panel_hold3", hold + "Panel_hold4", "43"},
  };
  for (const Swap& row : swaps) {
    if (id != row.id) continue;
    if (!row.hidden.empty()) Guide(row.hidden.c_str(), false);
    Guide(row.shown.c_str(), true);
    ShowText(row.next);
    return true;
  }
  if (id == "1") {
    ShowText("2");
  } else if (id == "44" || id == "45") {
    ShowText(id == "44" ? "45" : "46");
  } else if (id == "47" || id == "49" || id == "50") {
    ShowBox(false);
  } else if (id == "2") {
    ShowBox(false);
    if (so.currentScene == "Scene_Ingame") Guide("Camera/Anchor/BgMask/bg", false);
    Guide("Camera/Anchor/guide_gamestart", true);
  } else if (id == "36") {
    ShowBox(false);
    Guide((fish + "Panel_rage3").c_str(), false);
    so.m_StopIngame = false;
  } else if (id == "10") {
    ShowBox(false);
    Guide((fish + "fish_state1").c_str(), false);
    so.m_StopIngame = false;
  } else if (id == "11") {
    ShowBox(false);
    Guide((fish + "fish_state2").c_str(), false);
    Guide((fish + "fish_state3").c_str(), true);
    so.m_StopIngame = false;
  } else if (id == "43") {
    ShowBox(false);
    Guide((hold + "Panel_hold4").c_str(), false);
    Guide("Camera/Anchor/guide_casting2", true);
  } else if (id == "3") {
    ShowBox(false);
    Guide("Camera/Anchor/guide_casting1", true);
  } else if (id == "4") {
    ShowBox(false);
    Guide("Camera/Anchor/guide_casting2", true);
    BaitPreviewDepth(1);
    Guide("Camera/Anchor/guide_casting4", false);
  } else if (id == "5") {
    ShowBox(false);
    Guide("Camera/Anchor/guide_casting3", true);
    ReleaseFloat();
  } else if (id == "6") {
    Guide("Camera/Anchor/guide_hp", false);
    if (InChapter("1")) {
      Guide("Camera/Anchor/guide_tension", true);
      ShowText("7");
    }
  } else if (id == "7") {
    Guide("Camera/Anchor/guide_tension", false);
    Guide("Camera/Anchor_Left/guide_time", true);
    ShowText("8");
  } else if (id == "8") {
    Guide("Camera/Anchor_Left/guide_time", false);
    if (InChapter("1")) {
      ShowText("9");
      Guide("Camera/Anchor/guide_reel", true);
    }
  } else if (id == "9") {
    ShowBox(false);
    Guide("Camera/Anchor/guide_reel", false);
    Subsystems::Get<IFightDisplay>().SetTensionUI(80);
    so.m_StopIngame = false;
  } else {
    return false;
  }
  return true;
}
