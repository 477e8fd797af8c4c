#pragma once
// Which side of a balance is heavier; the numbers are those of the level file.

enum class WeightType : int { Left = 0, Same = 1, Right = 2 };
