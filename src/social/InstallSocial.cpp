#include "social/InstallSocial.h"

#include "social/mail/MailAnswers.h"

void InstallSocial() { mailanswers::Bind(); }

void ResetSocialState() {}
