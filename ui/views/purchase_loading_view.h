// The waiting overlay over everything while the store works on a purchase: an offer tile opens
// it on a tap, and the purchase's result view closes it when it opens.
#pragma once

#include "ui/views/base_view.h"

namespace tandrel::ui {

class PurchaseLoadingView : public BaseView {
protected:
    void Refresh() override {}
    void PlayShowAnimation() override {}
};

}  // namespace tandrel::ui
