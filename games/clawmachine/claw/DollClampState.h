#pragma once
// The claw's states, in the order of one drop.

enum class DollClampState : int { Idle = 0, Move = 1, Down = 2, Catch = 3, Up = 4, ShowReward = 5 };
