#pragma once
// The answers to the sign-in and sign-up requests, bound to the dispatch table by name.
#include <nlohmann/json_fwd.hpp>
#include <string>

/// Binds RecvLoginOk, RecvLoginFail, RecvGuestCheckOK, RecvGuestCheckFail, RecvSignupOk and
/// RecvCreateCharacter.
void BindLoginReplies();

/// The "login_fail" code for a barred account (popup "143"); any other code means the account
/// has no character yet.
inline constexpr const char* kForbiddenAccountCode = "forbidden_account";

/// The older "guest_login" answer, which no dispatch row reaches: keeps the account id and up to
/// two characters of "char_list", then moves to the main scene.
void RecvGuestLoginOk(const nlohmann::json& answer);
