#pragma once

#include "client/rummy/ui/screens/game/GameTableMobile.h"

namespace kardelo {

class GeneralPopup;
class TableData;
class TableInfo;

/// The card table with its buttons and the demo's arrows. It raises `SORT_BTN_CLICK`, `DECLARE_BTN_CLICK` and
/// `SUBMIT_BTN_CLICK` of `RummyGameEvent`.
class Table : public GameTableMobile {
public:
    enum TurnButton { BTN_DROP, BTN_DECLARE };

    using GameTableMobile::GameTableMobile;

    /// Completes the widget; call it once.
    void setData(const Ref<TableData>& data);
    const Ref<TableData>& data() const { return _data; }
    int id() const;

    void updateLocale();
    void startGame() override;
    void tableBet(qint64 bet);
    void cleanUp() override;

    /// A pool table shows one of the two buttons at a time, and neither beside the submit button.
    void toggleBtn(TurnButton button = BTN_DROP);
    void showSubmit();
    /// Takes back the question whether to drop out, if it is open or waiting.
    void closeDropConfirmation();

    /// The two sort buttons, drop and declare.
    void setBtnsVisible(bool visible);
    void setSortBtnEnabled(bool on);
    void setSortSeqBtnEnabled(bool on);
    void setSortSetBtnEnabled(bool on);
    void setDeclareBtnEnabled(bool on);
    void setDropBtnEnabled(bool on);
    void setInfoBtnEnabled(bool on);

    void setSortSeqArrowEnabled(bool on) { showArrow(seqArrow, on); }
    void setSortSetArrowEnabled(bool on) { showArrow(setArrow, on); }
    void setOpenDeckArrowEnabled(bool on) { showArrow(openDeckArrow, on); }
    void setCloseDeckArrowEnabled(bool on) { showArrow(closeDeckArrow, on); }
    void setDecArrowEnabled(bool on) { showArrow(decArrow, on); }
    void setDiscardArrowEnabled(bool on) { showArrow(discardArrow, on); }
    void hideArrows();

private:
    static void showArrow(const Ref<MovieClip>& arrow, bool on);

    void onButton(const Ref<Button>& button, const QString& action, Callback<> effect);
    void buildInfo();
    void requestSort(int sortType);
    void askToDrop();
    void drop();

    Ref<TableData> _data;
    Ref<Button> _btnInfo;
    Ref<TableInfo> _tableInfo;
    WeakRef<GeneralPopup> _dropConfirmation;
};

} // namespace kardelo
