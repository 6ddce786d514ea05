#include "fishing/session/auto/AskCashBuyNo.h"

#include "core/state/SharedObject2.h"

// Every press counts: the prompt closes with it.
void AskCashBuyNo::OnClick() { SharedObject2::GetInstance()->bAutoRetry = false; }
