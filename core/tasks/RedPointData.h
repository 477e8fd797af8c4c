#pragma once
// Payload of "OnRedPointChange" on EventBroader: a badge and its new state.

struct RedPointData {
    int type = 0;  // badge id
    bool show = false;
};
