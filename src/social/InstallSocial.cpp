#include "social/InstallSocial.h"

#include <memory>

#include "core/interfaces/AskingScreens.h"
#include "social/mail/MailAnswers.h"
#include "social/mail/MailBoxAskingScreen.h"

void InstallSocial() {
  mailanswers::Bind();
  AskingScreens::Register({eScene::SCENE_MAIL_BOX}, std::make_shared<MailBoxAskingScreen>());
}

void ResetSocialState() {}
