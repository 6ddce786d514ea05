#pragma once
// The answers to the sign-in and sign-up requests, bound to the dispatch table by name.
#include <nlohmann/json_fwd.hpp>
#include <string>

/// Binds RecvLoginOk, RecvLoginFail, RecvGuestCheckOK, RecvGuestCheckFail, RecvSignupOk and
/// RecvCreateCharacter.
void BindLoginReplies();

/// The "login_fail" code for an account the server knows no character for; only it leads to
/// character creation.
inline constexpr const char* kNoCharacterCode = "no_character";
/// The "login_fail" code for a barred account (popup "143").
inline constexpr const char* kForbiddenAccountCode = "forbidden_account";

/// The older "guest_login" answer, which no dispatch row reaches: keeps the account id and up to
/// two characters of "char_list", then moves to the main scene.
void RecvGuestLoginOk(const nlohmann::json& answer);
