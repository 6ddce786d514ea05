/*
 * Replaces the model of the worn float and passes animation requests on to it. SetFloatIndex drops
 * the old model and asks the asset loader for the new one; until SetFloatObject hands a model
 * over, GetFloatObject returns null and PlayAnimation does nothing.
 */
#include "fishing/session/float/cFloatBase.h"

#include <set>
#include <string>

#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "data/items/CTotalLoad.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/float/cFloatAnimation.h"
#include "platform/Log.h"

namespace {

// Kept across casts, so a missing model is warned about once and not at every cast.
std::set<std::string>& ReportedMissing() {
  static std::set<std::string> reported;
  return reported;
}

}  // namespace

void cFloatBase::ResetForTests() { ReportedMissing().clear(); }

// The index is only stored; the model is looked up from the worn float's name, which must
// therefore be set before this call.
void cFloatBase::SetFloatIndex(int index) {
  m_iFloatIndex = index;
  DestroyFloat();
  const std::string model = CTotalLoad::Get3DEquip(equipSelectInfo::mFloatName);
  const auto record = XmlDatabase::GetInstance()->GetFloatInfo(model);
  if (record) {
    Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("Float", engine::TextOrEmpty(record->m_sName), -1,
                                                         0);
  } else if (ReportedMissing().insert(model).second) {
    // The cast goes on without a float: every tap of it misses.
    engine::Log::Warning("float: no \"Float\" record for the worn float's model \"" + model + "\" (item \"" +
                         equipSelectInfo::mFloatName + "\"); the cast has no float");
  }
  SharedObject2::GetInstance()->g_FloatObject = nullptr;
}

void cFloatBase::DestroyFloat() {
  if (engine::GameObject* model = m_FloatObject.get()) engine::Destroy(model);
  m_FloatObject = nullptr;
}

void cFloatBase::PlayAnimation(int index) {
  engine::GameObject* model = m_FloatObject.get();
  if (cFloatAnimation* animation = model ? model->GetComponent<cFloatAnimation>() : nullptr)
    animation->PlayAnimation(index);
}
