/*
 * Opens the word-group picker with a callback that turns the picked index into the group's words
 * and starts the quiz on them.
 */
#include "hub/launchers/GuestWordWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void GuestWordWrap::Jump(int) {
    // Being constexpr, type can be used in the lambda below without a capture.
    constexpr OtherGameType type = OtherGameType::GuestWord;
    LauncherKit::Enter(type);
    HubSlots::EnglishWordSelectWindow::SetDataAndShow(type,
                                                      [](int idx) {
                                                          auto group = LauncherKit::PickedGroupWords(idx);
                                                          // PickedGroupWords has already logged the reason for
                                                          // a null, so the pick just ends here and no quiz
                                                          // opens.
                                                          if (!group) return;
                                                          HubSlots::EnglishWordGuestWindow::SetDataAndShow(
                                                              type, group->list, 0, group->type, group->small_type,
                                                              true, 0);
                                                      },
                                                      {});
}
