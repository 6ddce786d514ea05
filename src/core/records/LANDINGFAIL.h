#pragma once
// Why the last fight was lost (SharedObject2::LandingFail). The first four are never set by the
// fight; the reel sets the tension and distance reasons, the time limit the last.

enum class LANDINGFAIL : int {
  LANDINGFAIL_DEFAULT = 0,
  LANDINGFAIL_EQUIP_LEV = 1,
  LANDINGFAIL_EQUIP_NORMAL = 2,
  LANDINGFAIL_EQUIP_ENCHANT = 3,
  LANDINGFAIL_TENSION_OVER = 4,
  LANDINGFAIL_TENSION_LOW = 5,
  LANDINGFAIL_DISTANCE_OVER = 6,
  LANDINGFAIL_TIME_LIMITE = 7,
};
