#include "app/loading/AsyncLoading.h"

#include "platform/GUI.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scenes.h"

void AsyncLoading::Start() { StartCoroutine(MakeCopies(), "MakeCopies"); }

engine::Routine AsyncLoading::MakeCopies() {
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int i = 0; i < kPerFrame; ++i) {
      engine::GameObject* copy = engine::Instantiate(obj.get());
      if (!copy) co_return;  // nothing that can be copied
      copy->SetPosition({engine::Random::Range(-100.0f, 100.0f), engine::Random::Range(-100.0f, 100.0f),
                         engine::Random::Range(-100.0f, 100.0f)});
      copy->SetRotation({});
      ++number;
    }
    co_await engine::NextFrame();
  }
}

void AsyncLoading::OnGUI() {
  loadingStatus =
      "loading : " + std::to_string(number) + "/100000, Button pressed: " + std::to_string(buttonCount);
  engine::GUI::Label({0, 0, 256, 32}, loadingStatus);
  if (engine::GUI::Button({0, 48, 256, 32}, "Button")) ++buttonCount;
}
