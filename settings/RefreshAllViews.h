// Repaints every open view after a settings change. The desktop program installs what that
// means; without it (tests, renderer) there is nothing to repaint.
#pragma once

#include <functional>

namespace velorine {

void SetRefreshAllViewsHook(std::function<void()> hook);
void RefreshAllViews();

}  // namespace velorine
