#pragma once
// A diagnostic component: downloads the page named by "web.test_page" and logs its progress.
#include <memory>

#include "net/web/WebNet.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

class WebNetTest : public engine::Component {
 public:
  static constexpr const char* kPageSetting = "web.test_page";

  void Start() override { StartCoroutine(Run(), "Run"); }

 private:
  engine::Routine Run();
  engine::Routine Download();
  std::unique_ptr<WebNet> web_;
};
