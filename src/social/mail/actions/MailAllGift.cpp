#include "social/mail/actions/MailAllGift.h"

#include "app/mainmenu/MainMenuPackets.h"
#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "social/mail/requests/MailPackets.h"
#include "social/mail/scene/MailBoxObj.h"
#include "social/mail/scene/MailComp.h"

using engine::GameObject;

namespace {

// The take-all button of the open mailbox; emptied when it is destroyed.
MailAllGift*& LiveButton() {
  static MailAllGift* live = nullptr;
  return live;
}

int RowCount(const GameObject* grid) { return grid ? grid->childCount() : 0; }

const std::string* SeqOf(const GameObject* grid, int index) {
  const MailComp* mail = grid->GetChild(index)->GetComponent<MailComp>();
  return mail ? &mail->seq : nullptr;
}

}  // namespace

void MailAllGift::Awake() { LiveButton() = this; }

void MailAllGift::OnDestroy() {
  if (LiveButton() == this) LiveButton() = nullptr;
  // The run ends with its screen: a later single take must not start one in the next mailbox.
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_MailAllGet = false;
  so.g_MainAllGet_NextGet = false;
}

void MailAllGift::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_MailAllGet = true;
  m_MailIndexNum = 0;
  so.g_MainAllGet_NextGet = true;
  tookAny_ = false;
  resumed_ = false;
  if (RowCount(GameObject::Find("MailUIGrid")) == 0) {
    if (GameObject* popup = scenelookup::Required("Popup_Basic")) {
      scenelookup::SetActive(*popup, "Camera", true);
      scenelookup::SetLabel(*popup, "Camera/Anchor/popup_a-1/text", CConvertKorean::GetText("121"));
    }
  } else {
    MailBoxObj::SetLoadPanel(true);
  }
}

void MailAllGift::Update() {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (!so.g_MailAllGet || !so.g_MainAllGet_NextGet) return;
  so.g_MainAllGet_NextGet = false;
  SendMailGet();
}

void MailAllGift::SendMailGet() {
  SharedObject2& so = *SharedObject2::GetInstance();
  const GameObject* grid = GameObject::Find("MailUIGrid");
  const int rows = RowCount(grid);
  // The take that resumed the run took the gift the refusal left in the rebuilt grid.
  while (resumed_ && m_MailIndexNum < rows) {
    const std::string* seq = SeqOf(grid, m_MailIndexNum);
    if (!seq || *seq != so.RecvMailSeq) break;
    ++m_MailIndexNum;
  }
  if (m_MailIndexNum > rows - 1) {
    m_MailIndexNum = 0;
    MailBoxObj::SetLoadPanel(false);
    EndRun();
    return;
  }
  const std::string* seq = SeqOf(grid, m_MailIndexNum);
  ++m_MailIndexNum;
  if (!seq) {
    // A row without its data has no gift to take; the next frame goes on with the next row.
    so.g_MainAllGet_NextGet = true;
    return;
  }
  so.RecvMailSeq = *seq;
  tookAny_ = true;
  MailPackets::SendMailItemGet(so.RecvMailSeq);
}

void MailAllGift::RestartFromFirstRow() {
  MailAllGift* button = LiveButton();
  if (!button || !SharedObject2::GetInstance()->g_MailAllGet) return;
  button->m_MailIndexNum = 0;
  button->resumed_ = true;
}

void MailAllGift::EndRun() {
  SharedObject2& so = *SharedObject2::GetInstance();
  // What the basic popup's OK would have sent, so the flag does not outlive the run.
  so.g_MailAllGet = false;
  if (tookAny_) {
    CharacterPackets::SendMainInfo(eScene::SCENE_MAIL_BOX);
    MainMenuPackets::SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
  }
  tookAny_ = false;
  resumed_ = false;
  MailPackets::SendMailGiftList();
}
