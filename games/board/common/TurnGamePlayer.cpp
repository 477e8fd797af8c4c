#include "games/board/common/TurnGamePlayer.h"

void TurnGamePlayer::SetGroup(int g) {
    group_ = g;
    OnSetGroup.Invoke(g);
}
