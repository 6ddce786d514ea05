#pragma once
// "target_info_ok": another player's profile, handed to the screen that asked (the profile scene,
// or the ranking's preview); any other asking scene takes nothing.
namespace targetinfoanswers {

/// Binds "RecvTargetInfoOK".
void Bind();

}  // namespace targetinfoanswers
