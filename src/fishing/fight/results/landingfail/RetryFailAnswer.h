#pragma once
// The refused paid retry: the failed-landing screen's panel comes back and the retry is undone
// (the row's shop error popup follows).
namespace retryfailanswer {

/// Binds "retry_fail".
void Bind();

}  // namespace retryfailanswer
