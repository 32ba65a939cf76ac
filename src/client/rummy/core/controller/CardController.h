#pragma once

#include "client/rummy/core/controller/BaseController.h"
#include "client/rummy/core/model/CardModel.h"
#include "client/rummy/core/view/CardView.h"

namespace kardelo {

/// One card. It keeps the same view for its whole life, whichever group it is in.
class CardController : public BaseController {
public:
    explicit CardController(const Ref<BaseModel>& model);

    Ref<CardModel> getModel() const { return _model.as<CardModel>(); }
    Ref<CardView> getView() { return BaseController::getView().cast<CardView>(); }

    /// Tells apart two cards of the same suit and rank.
    unsigned id() const { return _id; }
    /// A sort key for the caller's own use.
    int numericValue() const { return _numericValue; }
    void setNumericValue(int value) { _numericValue = value; }

    /// Switches all of the card's input. A card that is switched off also loses its buttons.
    void eanbleDisable(bool on);

    QString toString() const { return getModel()->toString(); }

protected:
    void initChildren() override;
    virtual Ref<CardView> createView() { return make<CardView>(this); }

private:
    unsigned _id;
    int _numericValue = 0;
};

} // namespace kardelo
