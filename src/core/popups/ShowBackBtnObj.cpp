/*
 * Each enable adds one entry to both back-key stacks in the same call, so the panel to bring back
 * and the panel to hide go in as a pair.
 */
#include "core/popups/ShowBackBtnObj.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"

using engine::Log;

void ShowBackBtnObj::OnEnable() {
  Log::Debug("============> ShowBackBtnObj true");
  SharedObject2* so = SharedObject2::GetInstance();
  so->BackBtnShowObjStack.push_back(ShowObj);
  so->BackBtnHideObjStack.emplace_back(gameObject());
}
