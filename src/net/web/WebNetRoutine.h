#pragma once
// A download driven by the frame loop: inside a routine,
//
//   WebNet web(url);
//   co_await RunWebNet(web);   // one step per frame until it ends
//   if (web.error.empty()) Use(web.text());
//
// `web` must outlive the wait, as a local of the awaiting routine does.
#include "net/web/WebNet.h"
#include "platform/Routine.h"

inline engine::Routine RunWebNet(WebNet& web) {
  while (web.MoveNext()) co_await engine::NextFrame();
}
