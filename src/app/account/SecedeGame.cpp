#include "app/account/SecedeGame.h"

#include "app/account/AccountExit.h"

void SecedeGame::OnClick() { AccountExit::Logout(); }
