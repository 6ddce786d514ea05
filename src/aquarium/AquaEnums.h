#pragma once
// The aquarium's shared modes (SharedObject2::currAquaKind and currAquaEvent).

/// Whether the aquarium scene shows the tanks or the event aquarium.
enum class AquaKind : int { NormalAqua = 0, EventAqua = 1 };

/// Why the next tank list is asked for; the tank-list answer picks its follow-up by it.
enum class AquaEvent : int {
  FirstEnter = 0,
  SelectAqua = 1,
  SetBaseAqua = 2,
  GetGold = 3,
  FishMove = 4,
  SellFish = 5
};
