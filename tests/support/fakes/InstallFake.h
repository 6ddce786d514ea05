#pragma once
// Installing a test's fakes of the higher subsystems' interfaces: each fake names the
// interfaces it fills, and one object fills them all.
//
//   auto& character = testenv::InstallFake<FakeCharacter>();
//   character.sendMainInfo = [&](eScene s) { ... };
#include <functional>
#include <memory>
#include <utility>

#include "core/interfaces/Subsystems.h"

namespace testenv {

/// The interfaces a fake fills.
template <class... I>
struct Fills {};

template <class Fake, class... I>
void InstallAs(const std::shared_ptr<Fake>& fake, Fills<I...>) {
  (Subsystems::Install<I>(fake), ...);
}

/// Installs a fresh `Fake` in the slots of every interface it fills, and registers the screens
/// it stands for (its RegisterScreens, when it has one); returns it. The slots must be empty.
template <class Fake>
Fake& InstallFake() {
  auto fake = std::make_shared<Fake>();
  InstallAs(fake, typename Fake::Interfaces{});
  if constexpr (requires { fake->RegisterScreens(); }) fake->RegisterScreens();
  return *fake;
}

/// Calls `fn` when a test set it; otherwise answers the result type's default.
template <class F, class... Args>
auto CallIfSet(const std::function<F>& fn, Args&&... args) {
  using R = typename std::function<F>::result_type;
  if (fn) return fn(std::forward<Args>(args)...);
  return R{};
}

}  // namespace testenv
