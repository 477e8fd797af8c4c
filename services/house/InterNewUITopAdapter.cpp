/*
 * Registers the top bar's component under its base class and adds no behaviour of its own.
 */
#include "services/house/InterNewUITopAdapter.h"

namespace {
const bool kRegistered = engine::RegisterComponent<InterNewUITopAdapter, InterNewUIAdapter>();
}  // namespace
