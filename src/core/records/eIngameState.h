#pragma once
// The phase of the fishing scene (held by the stage object of the fishing session).
// Kept here because the dispatcher, the network error popup and the back key read it.

enum class eIngameState : int {
  eIngameState_Ready = 0,
  eIngameState_Casting = 1,
  eIngameState_Waiting = 2,
  eIngameState_Cham = 3,
  eIngameState_ChamFail = 4,
  eIngameState_ChamSuccess = 5,
  eIngameState_Fighting = 6,
  eIngameState_FighingFail = 7,
  eIngameState_Landing = 8,
  eIngameState_Result = 9,
  eIngameState_LandingX = 10,
  eIngameState_LandingR = 11,
};
