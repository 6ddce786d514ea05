#pragma once
// The answers to the sign-in and sign-up requests, bound to the dispatch table by name.
#include <string>

/// Binds RecvLoginOk, RecvLoginFail, RecvGuestCheckOK, RecvGuestCheckFail, RecvSignupOk and
/// RecvCreateCharacter.
void BindLoginReplies();

/// The "login_fail" code for an account the server knows no character for; only it leads to
/// character creation.
inline constexpr const char* kNoCharacterCode = "no_character";
/// The "login_fail" code for a barred account (popup "143").
inline constexpr const char* kForbiddenAccountCode = "forbidden_account";
