#pragma once

#include "client/rummy/core/controller/ContainerController.h"
#include "client/rummy/core/controller/LogicalGroupSnapshot.h"
#include "client/rummy/core/model/FloatingGroupModel.h"
#include "client/rummy/core/view/FloatingGroupView.h"

namespace kardelo {

/// The cards that are being dragged, and a snapshot of the hand that they were lifted from.
class FloatingGroupController : public ContainerController {
public:
    using Snapshot = std::vector<LogicalGroupSnapshot>;

    using ContainerController::ContainerController;

    Ref<FloatingGroupModel> getModel() const { return _model.as<FloatingGroupModel>(); }
    Ref<FloatingGroupView> getView() { return BaseController::getView().cast<FloatingGroupView>(); }
    std::vector<Ref<CardController>> cards() const { return childrenAs<CardController>(); }

    void initialize() override;
    void destroy() override;

    /// Lifts a card out of its group. It takes no presses while it floats.
    void moveChild(const Ref<CardController>& card, int position);
    void removeChild(const Ref<BaseController>& card) override;
    void removeAllChildren() override;
    /// Empties the floating group, and hands over its cards in order.
    std::vector<Ref<CardController>> takeCards();

    void captureSnapshot(const ContainerController& hand);
    const std::optional<Snapshot>& getSnapshot() const { return _arryMeldAreaSnapshot; }
    void clearSnapShot() { _arryMeldAreaSnapshot.reset(); }

    /// Starts following the pointer, which holds `card` at `touchX` from its left edge.
    void startCardMove(const Ref<CardView>& card, int touchX);

protected:
    void initChildren() override;

    /// From one floating card to the next.
    int _relativePos = 20;

private:
    std::optional<Snapshot> _arryMeldAreaSnapshot;
};

} // namespace kardelo
