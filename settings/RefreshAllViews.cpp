#include "settings/RefreshAllViews.h"

#include <utility>

namespace velorine {

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void SetRefreshAllViewsHook(std::function<void()> hook) { Hook() = std::move(hook); }

void RefreshAllViews() {
    if (Hook()) Hook()();
}

}  // namespace velorine
