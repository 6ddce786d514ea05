/*
 * Picks the icon of a screen's top-right button. The public operations supply a root object, a
 * path below it and the back-or-home choice; Change() walks from root to button to "Background"
 * sprite and sets the sprite name. Apart from SetFriendInfoBtn, they take the choice from
 * CameFromFishing(), so the shared previous-scene name must be up to date before the call.
 */
#include "core/widgets/ChangeBtnImg.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

bool ChangeBtnImg::CameFromFishing() { return SharedObject2::GetInstance()->m_BeforScene == "Scene_Ingame"; }

void ChangeBtnImg::Change(std::string_view root, std::string_view path, bool back) {
  GameObject* top = GameObject::Find(root);
  // Overwritten even when the lookup fails, so a button from an earlier screen is not kept.
  m_Object = top ? top->Child(path) : nullptr;
  GameObject* background = m_Object ? m_Object->FindChild("Background") : nullptr;
  auto* sprite = background ? background->GetComponent<engine::UISprite>() : nullptr;
  // One check covers a break at any step of the lookup; the icon then stays as it was.
  if (!sprite) {
    engine::Log::Warning("ChangeBtnImg: no navigation button sprite at " + std::string(root) + "/" +
                         std::string(path) + "/Background");
    return;
  }
  sprite->spriteName = back ? "icon_back" : "btn_home";
}

void ChangeBtnImg::SetWorldMapBtn() {
  Change("top_UI Root (2D)", "Camera/Anchor/Panel_topright_btn/btn3", CameFromFishing());
}

void ChangeBtnImg::SetAquaBtn() {
  Change("UI Root (2D)", "Camera/Panel_topright_btn/btn3", CameFromFishing());
}

void ChangeBtnImg::SetMyRoomBtn() {
  Change("UI", "Camera/Anchor/Panel_topright_btn/btn3", CameFromFishing());
}

void ChangeBtnImg::SetShopBtn() { Change("UI", "Camera/Anchor/Panel_topright_btn/btn3", CameFromFishing()); }

void ChangeBtnImg::SetLuckBtn() {
  Change("UI Root (2D)", "Camera/Anchor/Anchor/Panel_topright_btn/btn3", CameFromFishing());
}

void ChangeBtnImg::SetIndexBookBtn() {
  Change("BackGround", "Camera/IndexAnchor/Panel_back/Panel_topright_btn/btn3", CameFromFishing());
}

void ChangeBtnImg::SetRankingBtn() {
  Change("Background_btn", "Camera/Anchor/Panel_topright_btn/btn3", CameFromFishing());
}

// Goes by the scene name passed in, not by the shared previous scene.
void ChangeBtnImg::SetFriendInfoBtn(const std::string& beforScene) {
  Change("UI", "Camera/Anchor/Panel_topright_btn/btn3",
         beforScene == "Scene_Ranking" || beforScene == "Scene_Friend");
}
