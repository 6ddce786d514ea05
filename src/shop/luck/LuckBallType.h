#pragma once
// The ball model that stages a prize: one per grade number.
enum class LuckBallType { Normal = 0, Rare = 1, Legend = 2, Unique = 3 };
